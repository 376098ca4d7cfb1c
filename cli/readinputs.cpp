#include "readinputs.h"

#include "exitstatus.h"
#include "output.h"
#include "translationtable.h"

std::optional<ReadResult> ReadOrSay(const QString& path)
{
    ReadResult read = FileExists(path)
        ? ReadLines(path)
        : ReadResult { {}, {}, QStringLiteral("No such language file.") };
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

int WriteOrSay(
    const QStringList& lines, const FileFormat& format, const QString& output, const QString& name)
{
    if (!output.isEmpty()) {
        const WriteResult written = WriteLines(output, lines, format);
        if (!written.Ok()) {
            Err() << output << ": error: " << written.Error << Qt::endl;
            return Failed;
        }
        return Clean;
    }
    const std::optional<QByteArray> bytes = EncodeLanguageFile(lines, format);
    if (!bytes) {
        Err() << name << ": error: "
              << QStringLiteral("%1 cannot store every character of the lines.")
                     .arg(QString::fromLatin1(format.Encoding))
              << Qt::endl;
        return Failed;
    }
    OutBytes(*bytes);
    return Clean;
}
