#pragma once

#include <QString>
#include <QStringList>
#include <functional>

struct CliRun {
    // -1 when the program did not end by itself.
    int Status = -1;
    QString Output;
    QString Errors;
};

// The real quillomat-cli, run in `folder` with the user's data folder inside it, so that no test
// reads or writes a real memory or word list. `inChild` runs in the child before the program
// starts (a resource limit, say).
// Writes `bytes` to the file `name` in `folder`; a test that cannot set up its files stops.
void WriteTestFile(const QString& folder, const QString& name, const QByteArray& bytes);

CliRun RunCli(
    const QString& folder, const QStringList& arguments, const std::function<void()>& inChild = {});
