#include "clicommand.h"

#include "exitstatus.h"
#include "output.h"

#include <QCommandLineParser>

int UsageError(const QCommandLineParser& parser, const QString& complaint)
{
    Err() << "quillomat-cli: error: " << complaint << '\n' << parser.helpText() << Qt::flush;
    return Failed;
}
