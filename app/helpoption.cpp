/*
 * Answers a lone --help or --version before any window exists. It builds a short-lived
 * QCoreApplication and a QCommandLineParser only to format the answer, prints it to stdout and
 * returns true so the caller can end. The parser never processes the arguments; its options are
 * declared only so that helpText lists them.
 */
#include "helpoption.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

bool AnswerHelpOrVersion(int argc, char* argv[])
{
    // Only a two-word command line counts. For example, `quillomat --help x` has argc 3 and
    // returns false, so the program goes on to open its window.
    if (argc != 2 || (qstrcmp(argv[1], "--help") != 0 && qstrcmp(argv[1], "--version") != 0))
        return false;
    QCoreApplication application(argc, argv);
    // The name and version set here are read back when --version is printed.
    QCoreApplication::setApplicationName(QStringLiteral("quillomat"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUILLOMAT_VERSION));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Translates an INI-style language file side by side with its original.\n\n"
                       "Without options the whole command line is the original's path, blanks "
                       "and all;\nits translation is the same path with \".New\" appended."));
    parser.addPositionalArgument(QStringLiteral("ORIGINAL"),
        QStringLiteral("The original language file (default: Language.ini beside the program)."));
    parser.addOption({ { QStringLiteral("t"), QStringLiteral("translation") },
        QStringLiteral("The translation of ORIGINAL, under any name."),
        QStringLiteral("TRANSLATION") });
    parser.addOption({ QStringLiteral("folder"),
        QStringLiteral("Also lists every translation in DIR, the files of the original's kind."),
        QStringLiteral("DIR") });
    parser.addOption({ QStringLiteral("original"),
        QStringLiteral("With --folder: the original's file name in DIR (default: Language.ini)."),
        QStringLiteral("NAME") });
    QTextStream out(stdout);
    if (qstrcmp(argv[1], "--version") == 0)
        out << QCoreApplication::applicationName() << ' ' << QCoreApplication::applicationVersion()
            << '\n';
    else
        out << parser.helpText()
            << QStringLiteral("  --help, --version                Alone on the command line: this "
                              "help, the version.\n");
    return true;
}
