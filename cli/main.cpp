/*
 * Starts the command-line tool. It builds the list of subcommands, turns that list into the help
 * text and the options of one shared parser, parses the arguments and hands the rest to the
 * matching subcommand. Every subcommand's options are added to the same parser, so any option is
 * accepted with any command. The chosen command's status passes through FinishOutput, which gives
 * the exit status.
 */
#include "checkcommand.h"
#include "exitstatus.h"
#include "exportcommand.h"
#include "glossarycommand.h"
#include "importcommand.h"
#include "infocommand.h"
#include "memorycommand.h"
#include "output.h"
#include "pseudocommand.h"
#include "spellingwarnings.h"
#include "synccommand.h"
#include "updatecommand.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {

// The subcommands, a row each.
QList<CliCommand> Commands()
{
    return { CheckCommand(), InfoCommand(), SyncCommand(), MemoryCommand(), GlossaryCommand(),
        ExportCommand(), ImportCommand(), PseudoCommand(), UpdateCommand() };
}

QString Description(const QList<CliCommand>& commands)
{
    QStringList lines { QStringLiteral(
                            "Checks and inspects INI-style language files and their translations."),
        {}, QStringLiteral("Commands:") };
    for (const CliCommand& command : commands) {
        for (qsizetype i = 0; i < command.Description.size(); ++i) {
            const QString left = i == 0 ? command.Synopsis : QString();
            // Only a command's first description line carries its synopsis, left-aligned in 28
            // columns, e.g. "info FILE" padded to 28 and then the text. Later lines leave that
            // column blank.
            lines.append(QStringLiteral("  %1  %2").arg(left, -28).arg(command.Description.at(i)));
        }
    }
    lines += { {}, QStringLiteral("Exit status:"), QStringLiteral("  0  all is well"),
        QStringLiteral("  1  check found problems"),
        QStringLiteral("  2  a file cannot be read or written, or the command line is wrong") };
    return lines.join(u'\n');
}

int Run(const QCommandLineParser& parser, const QList<CliCommand>& commands)
{
    const QStringList arguments = parser.positionalArguments();
    const QString name = arguments.value(0);
    if (name.isEmpty())
        return UsageError(parser, QStringLiteral("no command given"));
    const QStringList files = arguments.mid(1);
    for (const CliCommand& command : commands) {
        // The first command with this name and an accepted file count runs. A known name with too
        // many or too few files gets the same usage error as an unknown name.
        if (command.Name == name && files.size() >= command.MinFiles
            && files.size() <= command.MaxFiles)
            return command.Run(parser, files);
    }
    return UsageError(
        parser, QStringLiteral("unknown command or wrong number of files: %1").arg(name));
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quillomat-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUILLOMAT_VERSION));

    const QList<CliCommand> commands = Commands();
    QCommandLineParser parser;
    parser.setApplicationDescription(Description(commands));
    parser.addHelpOption();
    parser.addVersionOption();
    for (const CliCommand& command : commands)
        parser.addOptions(command.Options);
    QStringList names;
    for (const CliCommand& command : commands)
        names.append(command.Name);
    parser.addPositionalArgument(QStringLiteral("command"), names.join(QStringLiteral(", ")));
    parser.addPositionalArgument(
        QStringLiteral("files"), QStringLiteral("The files the command works on."));
    const QStringList arguments = WithSpellingLanguage(QCoreApplication::arguments());
    // Parsing without processing first sends a bad option through UsageError, with status Failed
    // and the help, rather than through Qt's own error exit.
    if (!parser.parse(arguments))
        return FinishOutput(UsageError(parser, parser.errorText()));
    // Help and version, answered as Qt does.
    parser.process(arguments);
    return FinishOutput(Run(parser, commands));
}
