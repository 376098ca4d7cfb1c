/*
 * Runs the command-line program as a child process for tests and collects its exit code and
 * output, and writes the files those tests set up.
 */
#include "clirun.h"

#include <QDir>
#include <QFile>
#include <QProcess>

CliRun RunCli(
    const QString& folder, const QStringList& arguments, const std::function<void()>& inChild)
{
    QProcess cli;
    cli.setWorkingDirectory(folder);
    // The child inherits this process's environment, with only its data and config folders moved
    // inside `folder`.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(
        QStringLiteral("XDG_DATA_HOME"), QDir(folder).filePath(QStringLiteral("data")));
    environment.insert(
        QStringLiteral("XDG_CONFIG_HOME"), QDir(folder).filePath(QStringLiteral("config")));
    cli.setProcessEnvironment(environment);
    if (inChild)
        cli.setChildProcessModifier(inChild);
    cli.start(QStringLiteral(QUILLOMAT_CLI), arguments);
    // A run that lasts over 30 seconds or ends by a crash returns the default CliRun: Status -1
    // and empty text.
    if (!cli.waitForFinished(30000) || cli.exitStatus() != QProcess::NormalExit)
        return {};
    return { cli.exitCode(), QString::fromUtf8(cli.readAllStandardOutput()),
        QString::fromUtf8(cli.readAllStandardError()) };
}

void WriteTestFile(const QString& folder, const QString& name, const QByteArray& bytes)
{
    QFile file(QDir(folder).filePath(name));
    // A short write counts as a failure, and qFatal ends the whole test run.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(name));
}
