#include "readinputs.h"

#include "output.h"
#include "translationtable.h"

std::optional<ReadResult> ReadOrSay(const QString& path)
{
    ReadResult read = FileExists(path)
        ? ReadLines(path)
        : ReadResult { {}, {}, QStringLiteral("No such language file."), {} };
    if (!read.Ok()) {
        Err() << path << ": error: " << read.Error << Qt::endl;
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
