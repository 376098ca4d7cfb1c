/*
 * Reads one language file, saying on standard output why it cannot when it is missing or
 * unreadable and then giving nothing. It also loads an original and its translation into a table,
 * taking the table's new format from the translation.
 */
#include "pairfiles.h"

#include "translationtable.h"

QTextStream& Out()
{
    static QTextStream out(stdout);
    return out;
}

std::optional<ReadResult> ReadOrSay(const QString& path)
{
    // A path that does not exist gets its own error without any attempt to read it.
    ReadResult read = FileExists(path)
        ? ReadLines(path)
        : ReadResult { {}, {}, QStringLiteral("No such language file.") };
    if (!read.Ok()) {
        Out() << path << ": error: " << read.Error << Qt::endl;
        return std::nullopt;
    }
    return read;
}

void FillTable(TranslationTable& table, const ReadResult& original, const ReadResult& translation)
{
    table.SetNewFormat(translation.Format);
    table.OriginalLines().Assign(original.Lines);
    table.NewLines().Assign(translation.Lines);
}
