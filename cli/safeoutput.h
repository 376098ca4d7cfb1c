#pragma once

#include "commandoutput.h"
#include "editedlines.h"
#include "textformat.h"

class QCommandLineParser;

// Where a command that makes a translation writes it: -o OUT, over TRANSLATION itself with
// --in-place, else standard output. `reads` are the other files the command reads.
CommandOutput TranslationOutput(
    const QCommandLineParser& parser, const QString& translation, const QStringList& reads);

// Claims the output before the command does its work, or says on standard error why it may not
// be written and gives false.
bool ClaimOrSay(CommandOutput& output);

// Writes to the output, standard output included, or says on standard error why it cannot.
// Gives the exit status.
int WriteOrSay(CommandOutput& output, const QByteArray& bytes);
// The same for lines in a format; `name` is the file named when the format cannot store them.
int WriteLinesOrSay(
    CommandOutput& output, const QStringList& lines, const FileFormat& format, const QString& name);
// The same for a translation's edited lines, in the file's own encoding and line ends.
int WriteEditedOrSay(CommandOutput& output, const EditedLines& edited, const FileFormat& read);
