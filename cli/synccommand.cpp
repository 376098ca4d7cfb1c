#include "synccommand.h"

#include "pairfiles.h"
#include "syncbykey.h"

#include <QFile>

int SyncCommand(const QString& originalPath, const QString& translationPath, const QString& output)
{
    const std::optional<ReadResult> original = ReadOrSay(originalPath);
    const std::optional<ReadResult> translation = ReadOrSay(translationPath);
    if (!original || !translation)
        return Failed;
    const SyncResult synced = SyncByKey(original->Lines, translation->Lines);
    const FileFormat format = SyncedFormat(synced, original->Format, translation->Format);

    QTextStream report(stderr);
    for (const QString& line : DescribeSync(synced.Report))
        report << line << '\n';
    report.flush();

    if (!output.isEmpty()) {
        const WriteResult written = WriteLines(output, synced.Lines, format);
        if (!written.Ok()) {
            Out() << output << ": error: " << written.Error << Qt::endl;
            return Failed;
        }
        return Clean;
    }
    const std::optional<QByteArray> bytes = EncodeLanguageFile(synced.Lines, format);
    if (!bytes) {
        Out() << translationPath << ": error: "
              << QStringLiteral("%1 cannot store every character of the synced lines.")
                     .arg(QString::fromLatin1(format.Encoding))
              << Qt::endl;
        return Failed;
    }
    QFile standardOutput;
    if (!standardOutput.open(stdout, QIODevice::WriteOnly)
        || standardOutput.write(*bytes) != bytes->size() || !standardOutput.flush())
        return Failed;
    return Clean;
}
