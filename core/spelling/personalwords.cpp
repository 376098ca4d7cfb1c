/*
 * Keeps the words a user added as one UTF-8 file per dictionary code. ReadWordList reads a list
 * back, and AppendToWordList adds one line at its end.
 */
#include "personalwords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

QString PersonalWordsPath(const QString& code)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/quillomat/words/") + code + QStringLiteral(".txt");
}

QStringList ReadWordList(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList words;
    // Trimming also drops a '\r' left by Windows line ends; empty lines and those starting with
    // '#' are skipped.
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray& line : lines) {
        const QString word = QString::fromUtf8(line).trimmed();
        if (!word.isEmpty() && !word.startsWith(u'#'))
            words.append(word);
    }
    return words;
}

bool AppendToWordList(const QString& path, const QString& word)
{
    // mkpath succeeds when the folder already exists as well.
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::Append))
        return false;
    const QByteArray line = word.toUtf8() + '\n';
    // Counts as done only when every byte of the line was written.
    return file.write(line) == line.size();
}
