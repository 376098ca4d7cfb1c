#pragma once

#include <QByteArray>
#include <QTextStream>

// Standard output, kept until the command has finished and written only when it did not fail: a
// command that fails half way leaves no half result.
QTextStream& Out();
void OutBytes(const QByteArray& bytes);

// Standard error: diagnostics and reports, written as they come.
QTextStream& Err();

// Writes what the command put on standard output, unless its status says it failed; gives the
// status the program ends with.
int FinishOutput(int status);
