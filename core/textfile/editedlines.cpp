/*
 * Derives the format that edited lines are saved in from the format they were read with, then
 * encodes or writes the lines through it, and names an unstorable character only when a write
 * fails for that reason.
 */
#include "editedlines.h"

#include "encodability.h"

FileFormat EditedFormat(const EditedLines& edited, const FileFormat& read)
{
    FileFormat format = read;
    format.LineEnds.clear();
    format.LineEnds.reserve(edited.ReadLine.size());
    format.SourceLines.clear();
    format.SourceLines.reserve(edited.ReadLine.size());
    // A read line keeps its own line end and source line; an inserted line (-1) gets LineEnd::None
    // and source -1. For example, ReadLine {0, -1, 1} gives the ends {read[0], None, read[1]}.
    for (const int line : edited.ReadLine) {
        const int source = read.SourceLineOf(line);
        format.LineEnds.append(
            line >= 0 && line < read.LineEnds.size() ? read.LineEnds.at(line) : LineEnd::None);
        format.SourceLines.append(line >= 0 ? source : -1);
    }
    return format;
}

std::optional<UnstorableCharacter> FirstUnstorable(
    const EditedLines& edited, const FileFormat& format)
{
    Encodability encodability(format.Encoding);
    // One Encodability serves every line, so the converters are made once per file; the index
    // reported is 0-based.
    for (int i = 0; i < edited.Lines.size(); ++i) {
        if (const std::optional<QString> character
            = encodability.FirstUnstorable(edited.Lines.at(i)))
            return UnstorableCharacter { i, *character };
    }
    return std::nullopt;
}

std::optional<QByteArray> EncodeEditedLines(const EditedLines& edited, const FileFormat& read)
{
    return EncodeLanguageFile(edited.Lines, EditedFormat(edited, read));
}

EditedWrite WriteEditedLines(const QString& path, const EditedLines& edited, const FileFormat& read)
{
    const FileFormat format = EditedFormat(edited, read);
    EditedWrite result { WriteLines(path, edited.Lines, format), std::nullopt };
    // The lines are searched only when the write reports the encoding too narrow, so a successful
    // save never takes this pass.
    if (result.Written.FormatTooNarrow)
        result.Unstorable = FirstUnstorable(edited, format);
    return result;
}
