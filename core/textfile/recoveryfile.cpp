/*
 * Keeps a window's unsaved edits on disk as JSON, one file for each original and translation pair,
 * and loads them back. EditsBetween records the lines that differ from the saved ones by index,
 * WithEdits rebuilds the edited lines from them, and ChangedLineCount runs the two in turn.
 * WriteRecovery stores those lines, the key-based values and both file stamps; ReadRecovery parses
 * them and refuses a file without a valid time, a line count or any edit.
 */
#include "recoveryfile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

QString Absolute(const QString& path)
{
    const QFileInfo info(path);
    // The canonical path when the file exists, so that links to one file give one name; otherwise
    // the absolute path.
    return info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
}

QString Key(const char* name)
{
    return QString::fromLatin1(name);
}

} // namespace

bool UnsavedValue::operator==(const UnsavedValue& other) const
{
    return Section == other.Section && Key == other.Key && Occurrence == other.Occurrence
        && Saved == other.Saved && Edited == other.Edited;
}

namespace {

// 64-bit numbers as text: JSON numbers are doubles and would round them.
QJsonObject StampObject(const FileStamp& stamp)
{
    const auto number = [](auto value) { return QString::number(value); };
    return { { Key("exists"), stamp.Exists }, { Key("size"), number(stamp.Size) },
        { Key("modified"), number(stamp.ModifiedNs) }, { Key("device"), number(stamp.Device) },
        { Key("inode"), number(stamp.Inode) }, { Key("hash"), number(stamp.Hash) } };
}

FileStamp StampFrom(const QJsonObject& object)
{
    // A missing or non-text field reads as an empty string and so as 0.
    const auto number
        = [&object](const char* name) { return object.value(Key(name)).toString().toULongLong(); };
    FileStamp stamp;
    stamp.Exists = object.value(Key("exists")).toBool();
    stamp.Size = qint64(number("size"));
    stamp.ModifiedNs = qint64(number("modified"));
    stamp.Device = number("device");
    stamp.Inode = number("inode");
    stamp.Hash = number("hash");
    return stamp;
}

} // namespace

UnsavedEdits EditsBetween(const QStringList& saved, const QStringList& edited)
{
    UnsavedEdits edits;
    edits.Time = QDateTime::currentDateTime();
    edits.LineCount = int(edited.size());
    for (int i = 0; i < edited.size(); ++i) {
        // Every line beyond the saved ones is recorded, empty or not. Lines removed at the end
        // show only in LineCount: saved [a, b, c] and edited [a, x] give LineCount 2 and Lines {1:
        // x}.
        if (i >= saved.size() || edited.at(i) != saved.at(i))
            edits.Lines.insert(i, edited.at(i));
    }
    return edits;
}

QStringList WithEdits(const QStringList& saved, const UnsavedEdits& edits)
{
    // Cut to LineCount, then padded with empty lines when the edits grew: saved [a, b], LineCount
    // 3 and Lines {2: c} give [a, b, c]. Entries at or past LineCount are dropped.
    QStringList lines = saved.mid(0, edits.LineCount);
    while (lines.size() < edits.LineCount)
        lines.append(QString());
    for (auto line = edits.Lines.cbegin(); line != edits.Lines.cend(); ++line) {
        if (line.key() < lines.size())
            lines[line.key()] = line.value();
    }
    return lines;
}

int ChangedLineCount(const QStringList& saved, const UnsavedEdits& edits)
{
    // Diffing the rebuilt lines counts neither entries equal to the saved line nor entries out of
    // range; the key-based Values are not counted.
    return int(EditsBetween(saved, WithEdits(saved, edits)).Lines.size());
}

QString RecoveryPath(const QString& originalPath, const QString& translationPath)
{
    // A newline cannot occur in either path, so two different pairs never join into the same text;
    // the SHA-1 hex digest makes a 40-character file name.
    const QByteArray pair = (Absolute(originalPath) + u'\n' + Absolute(translationPath)).toUtf8();
    const QByteArray name = QCryptographicHash::hash(pair, QCryptographicHash::Sha1).toHex();
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/quillomat/recovery/") + QString::fromLatin1(name)
        + QStringLiteral(".json");
}

QString WriteRecovery(const QString& recoveryPath, const UnsavedEdits& edits)
{
    QJsonArray lines;
    for (auto line = edits.Lines.cbegin(); line != edits.Lines.cend(); ++line)
        lines.append(QJsonObject { { Key("line"), line.key() }, { Key("text"), line.value() } });
    QJsonArray values;
    for (const UnsavedValue& value : edits.Values) {
        values.append(QJsonObject { { Key("section"), value.Section }, { Key("key"), value.Key },
            { Key("occurrence"), value.Occurrence }, { Key("saved"), value.Saved },
            { Key("edited"), value.Edited } });
    }
    const QJsonObject root { { Key("time"), edits.Time.toString(Qt::ISODateWithMs) },
        { Key("lineCount"), edits.LineCount }, { Key("lines"), lines },
        { Key("original"), StampObject(edits.Original) },
        { Key("translation"), StampObject(edits.Translation) }, { Key("values"), values } };
    // The folder is created on first use; if that fails, the open below fails and reports it.
    QDir().mkpath(QFileInfo(recoveryPath).absolutePath());
    // QSaveFile writes to a temporary file and renames it over the old one on commit, so a crash
    // mid-write leaves the previous recovery whole.
    QSaveFile file(recoveryPath);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // Unsaved text is nobody else's business.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(QJsonDocument(root).toJson(QJsonDocument::Compact));
    if (!file.commit())
        return file.errorString();
    return {};
}

std::optional<UnsavedEdits> ReadRecovery(const QString& recoveryPath)
{
    QFile file(recoveryPath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    UnsavedEdits edits;
    // Malformed JSON yields an empty object: every field takes its default, the time is invalid
    // and the file is refused below.
    edits.Time = QDateTime::fromString(root.value(Key("time")).toString(), Qt::ISODateWithMs);
    // The default of -1 makes a missing line count fail the check below.
    edits.LineCount = root.value(Key("lineCount")).toInt(-1);
    for (const QJsonValue line : root.value(Key("lines")).toArray()) {
        const QJsonObject entry = line.toObject();
        edits.Lines.insert(entry.value(Key("line")).toInt(), entry.value(Key("text")).toString());
    }
    edits.Original = StampFrom(root.value(Key("original")).toObject());
    edits.Translation = StampFrom(root.value(Key("translation")).toObject());
    for (const QJsonValue entry : root.value(Key("values")).toArray()) {
        const QJsonObject value = entry.toObject();
        edits.Values.append({ value.value(Key("section")).toString(),
            value.value(Key("key")).toString(), value.value(Key("occurrence")).toInt(),
            value.value(Key("saved")).toString(), value.value(Key("edited")).toString() });
    }
    // Edits that only dropped trailing lines record no entries and so are not returned.
    if (!edits.Time.isValid() || edits.LineCount < 0 || edits.IsEmpty())
        return std::nullopt;
    return edits;
}

// Before a pair is loaded there is no recovery file to name.
void RemoveRecovery(const QString& recoveryPath)
{
    // RemoveRecovery ignores an empty path.
    if (!recoveryPath.isEmpty())
        QFile::remove(recoveryPath);
}
