/*
 * Chooses where a command writes and writes there, saying any refusal or failure on standard
 * error. TranslationOutput picks the target and the files it may not be; ClaimOrSay must succeed
 * before writing. Writes to standard output go to the held buffer, and others go through the
 * target's Write. The encoding functions fail before writing when a character cannot be stored.
 */
#include "safeoutput.h"

#include "exitstatus.h"
#include "languagefile.h"
#include "output.h"

#include <QCommandLineParser>

CommandOutput TranslationOutput(
    const QCommandLineParser& parser, const QString& translation, const QStringList& reads)
{
    // --in-place writes over the translation itself, with the third argument set to true.
    // Otherwise the -o path is used, and the translation joins the files that path may not be.
    if (parser.isSet(QStringLiteral("in-place")))
        return CommandOutput(translation, reads, true);
    return CommandOutput(
        parser.value(QStringLiteral("output")), reads + QStringList { translation });
}

bool ClaimOrSay(CommandOutput& output)
{
    const std::optional<QString> refused = output.Claim();
    if (refused)
        Err() << output.Path() << ": error: " << *refused << Qt::endl;
    return !refused;
}

int WriteOrSay(CommandOutput& output, const QByteArray& bytes)
{
    if (output.ToStandardOutput()) {
        // Bytes for standard output are only held here. They reach stdout when the command
        // finishes without failing.
        OutBytes(bytes);
        return Clean;
    }
    const WrittenFile written = output.Write(bytes);
    if (written.Ok())
        return Clean;
    Err() << output.Path() << ": error: " << written.Error << Qt::endl;
    return Failed;
}

int WriteLinesOrSay(
    CommandOutput& output, const QStringList& lines, const FileFormat& format, const QString& name)
{
    // When a character cannot be stored, nothing is written, and the message names the input file
    // rather than the output.
    const std::optional<QByteArray> bytes = EncodeLanguageFile(lines, format);
    if (!bytes) {
        Err() << name << ": error: " << CannotStoreEveryCharacter(format.Encoding) << Qt::endl;
        return Failed;
    }
    return WriteOrSay(output, *bytes);
}

int WriteEditedOrSay(CommandOutput& output, const EditedLines& edited, const FileFormat& read)
{
    // Here the message names the output's path, unlike WriteLinesOrSay, which names the input
    // file.
    const std::optional<QByteArray> bytes = EncodeEditedLines(edited, read);
    if (!bytes) {
        Err() << output.Path() << ": error: " << CannotStoreEveryCharacter(read.Encoding)
              << Qt::endl;
        return Failed;
    }
    return WriteOrSay(output, *bytes);
}
