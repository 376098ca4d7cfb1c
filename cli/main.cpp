#include "checkcommand.h"
#include "infocommand.h"
#include "languagefile.h"
#include "pairfiles.h"
#include "synccommand.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {

int Usage(const QCommandLineParser& parser, const QString& complaint)
{
    Out() << "quillomat-cli: error: " << complaint << '\n' << parser.helpText() << Qt::flush;
    return Failed;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quillomat-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUILLOMAT_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Checks and inspects INI-style language files and their translations.\n\n"
        "Commands:\n"
        "  check ORIGINAL [TRANSLATION]  Report problems of the translation\n"
        "                                (default: ORIGINAL.New); status 1 when any.\n"
        "  info FILE                     Show a file's encoding, byte order mark,\n"
        "                                line ends and line count.\n"
        "  sync ORIGINAL TRANSLATION     Lay the translation out like a changed original,\n"
        "                                pairing lines by key; the result goes to standard\n"
        "                                output or -o OUT, the report to standard error."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption outputOption(
        QStringList { QStringLiteral("o"), QStringLiteral("output") },
        QStringLiteral("sync: write the result to <file>."), QStringLiteral("file"));
    const QCommandLineOption inPlaceOption(QStringLiteral("in-place"),
        QStringLiteral("sync: replace TRANSLATION itself, atomically."));
    parser.addOption(outputOption);
    parser.addOption(inPlaceOption);
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("check, info or sync"));
    parser.addPositionalArgument(
        QStringLiteral("files"), QStringLiteral("The files the command works on."));
    parser.process(application);

    const QStringList arguments = parser.positionalArguments();
    const QString command = arguments.value(0);
    if (command == QLatin1String("check") && (arguments.size() == 2 || arguments.size() == 3))
        return CheckCommand(arguments.at(1), arguments.value(2, NewFilePath(arguments.at(1))));
    if (command == QLatin1String("info") && arguments.size() == 2)
        return InfoCommand(arguments.at(1));
    if (command == QLatin1String("sync") && arguments.size() == 3) {
        if (parser.isSet(outputOption) && parser.isSet(inPlaceOption))
            return Usage(parser, QStringLiteral("-o and --in-place exclude each other"));
        const QString output
            = parser.isSet(inPlaceOption) ? arguments.at(2) : parser.value(outputOption);
        return SyncCommand(arguments.at(1), arguments.at(2), output);
    }
    if (command.isEmpty())
        return Usage(parser, QStringLiteral("no command given"));
    return Usage(
        parser, QStringLiteral("unknown command or wrong number of files: %1").arg(command));
}
