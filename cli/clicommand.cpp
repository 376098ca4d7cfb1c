/*
 * Reports command-line mistakes on standard error, then prints the full help text, and always
 * gives Failed. The unknown-subcommand form names the command and the arguments it was given.
 */
#include "clicommand.h"

#include "exitstatus.h"
#include "output.h"
#include "subcommands.h"

#include <QCommandLineParser>

int UsageError(const QCommandLineParser& parser, const QString& complaint)
{
    Err() << "quillomat-cli: error: " << complaint << '\n' << parser.helpText() << Qt::flush;
    return Failed;
}

int UnknownSubcommand(
    const QCommandLineParser& parser, const QString& command, const QStringList& arguments)
{
    return UsageError(parser,
        QStringLiteral("unknown %1 command or wrong number of arguments: %2")
            .arg(command, arguments.join(u' ')));
}
