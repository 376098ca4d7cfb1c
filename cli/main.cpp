#include "checkcommand.h"
#include "infocommand.h"
#include "languagefile.h"
#include "pairfiles.h"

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
        "                                line ends and line count."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("check or info"));
    parser.addPositionalArgument(
        QStringLiteral("files"), QStringLiteral("The files the command works on."));
    parser.process(application);

    const QStringList arguments = parser.positionalArguments();
    const QString command = arguments.value(0);
    if (command == QLatin1String("check") && (arguments.size() == 2 || arguments.size() == 3))
        return CheckCommand(arguments.at(1), arguments.value(2, NewFilePath(arguments.at(1))));
    if (command == QLatin1String("info") && arguments.size() == 2)
        return InfoCommand(arguments.at(1));
    if (command.isEmpty())
        return Usage(parser, QStringLiteral("no command given"));
    return Usage(
        parser, QStringLiteral("unknown command or wrong number of files: %1").arg(command));
}
