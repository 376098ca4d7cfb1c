#include "syncbykey.h"

#include <QCoreApplication>
#include <QHash>
#include <deque>
#include <optional>

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("SyncByKey", text);
}

bool IsComment(QStringView line)
{
    const QStringView text = line.trimmed();
    return text.startsWith(u';') || text.startsWith(u'#');
}

std::optional<QString> SectionOf(QStringView line)
{
    const QStringView text = line.trimmed();
    if (text.size() >= 2 && text.startsWith(u'[') && text.endsWith(u']'))
        return text.sliced(1, text.size() - 2).trimmed().toString();
    return std::nullopt;
}

// The key lines of a file with their sections, and where its first section or key stands.
struct ParsedFile {
    QList<KeyedLine> Keys;
    // Index of each line in Keys, or -1 for a line without a key.
    QVector<int> KeyOfLine;
    int FirstEntry = 0;
};

ParsedFile Parse(const QStringList& lines)
{
    ParsedFile parsed;
    parsed.KeyOfLine.fill(-1, lines.size());
    parsed.FirstEntry = int(lines.size());
    QString section;
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        if (const std::optional<QString> name = SectionOf(line)) {
            section = *name;
            parsed.FirstEntry = qMin(parsed.FirstEntry, i);
            continue;
        }
        const qsizetype split = line.indexOf(u'=');
        if (split < 0 || IsComment(line))
            continue;
        parsed.FirstEntry = qMin(parsed.FirstEntry, i);
        parsed.KeyOfLine[i] = int(parsed.Keys.size());
        parsed.Keys.append({ section, line.left(split).trimmed(), line.mid(split + 1), i });
    }
    return parsed;
}

bool HasComment(const QStringList& lines, int end)
{
    for (int i = 0; i < end; ++i) {
        if (IsComment(lines.at(i)))
            return true;
    }
    return false;
}

using KeyName = QPair<QString, QString>;

KeyName Folded(const KeyedLine& line)
{
    return { line.Section.toCaseFolded(), line.Key.toCaseFolded() };
}

// The translation's key lines, each to be taken once: by exact section and key first, then
// without regard to case, in their order.
class KeyIndex {
public:
    explicit KeyIndex(const QList<KeyedLine>& keys)
        : m_taken(keys.size(), false)
    {
        for (int i = 0; i < keys.size(); ++i) {
            m_exact[{ keys.at(i).Section, keys.at(i).Key }].push_back(i);
            m_folded[Folded(keys.at(i))].push_back(i);
        }
    }

    std::optional<int> Take(const KeyedLine& wanted)
    {
        for (auto* index : { &m_exact, &m_folded }) {
            const KeyName name
                = index == &m_exact ? KeyName { wanted.Section, wanted.Key } : Folded(wanted);
            std::deque<int>& candidates = (*index)[name];
            while (!candidates.empty() && m_taken.at(candidates.front()))
                candidates.pop_front();
            if (!candidates.empty()) {
                const int found = candidates.front();
                candidates.pop_front();
                m_taken[found] = true;
                return found;
            }
        }
        return std::nullopt;
    }

    bool Taken(int key) const { return m_taken.at(key); }

private:
    QHash<KeyName, std::deque<int>> m_exact;
    QHash<KeyName, std::deque<int>> m_folded;
    QVector<bool> m_taken;
};

// For each key line, the original key matched last before it in its section (-1 for none): a
// dropped and an added key behind the same one look like one key renamed. `matchedOriginal`
// gives the original key each line stands for, -1 when it stands for none.
QVector<int> Anchors(const QList<KeyedLine>& keys, const QVector<int>& matchedOriginal)
{
    QVector<int> anchors(keys.size(), -1);
    int last = -1;
    for (int i = 0; i < keys.size(); ++i) {
        if (i > 0 && keys.at(i).Section != keys.at(i - 1).Section)
            last = -1;
        anchors[i] = last;
        if (matchedOriginal.at(i) >= 0)
            last = matchedOriginal.at(i);
    }
    return anchors;
}

void FindRenamed(SyncReport& report, const ParsedFile& original, const ParsedFile& translation,
    const QVector<int>& originalPartner, const QVector<int>& translationPartner)
{
    QVector<int> originalMatched(original.Keys.size(), -1);
    for (int o = 0; o < original.Keys.size(); ++o)
        originalMatched[o] = originalPartner.at(o) >= 0 ? o : -1;
    const QVector<int> originalAnchors = Anchors(original.Keys, originalMatched);
    const QVector<int> translationAnchors = Anchors(translation.Keys, translationPartner);
    QVector<bool> paired(translation.Keys.size(), false);
    for (int o = 0; o < original.Keys.size(); ++o) {
        if (originalPartner.at(o) >= 0)
            continue;
        for (int t = 0; t < translation.Keys.size(); ++t) {
            if (translationPartner.at(t) >= 0 || paired.at(t)
                || translationAnchors.at(t) != originalAnchors.at(o)
                || original.Keys.at(o).Section.compare(
                       translation.Keys.at(t).Section, Qt::CaseInsensitive)
                    != 0)
                continue;
            paired[t] = true;
            report.Renamed.append({ translation.Keys.at(t), original.Keys.at(o) });
            break;
        }
    }
}

QString Name(const KeyedLine& line)
{
    return line.Section.isEmpty() ? line.Key
                                  : QStringLiteral("[%1] %2").arg(line.Section, line.Key);
}

} // namespace

bool SyncReport::ChangesNothing() const
{
    return Added.isEmpty() && Dropped.isEmpty() && TranslatorComments.isEmpty();
}

SyncResult SyncByKey(const QStringList& originalLines, const QStringList& translationLines)
{
    const ParsedFile original = Parse(originalLines);
    const ParsedFile translation = Parse(translationLines);
    const bool keepHeader = HasComment(originalLines, original.FirstEntry)
        && HasComment(translationLines, translation.FirstEntry);

    SyncResult result;
    if (keepHeader) {
        for (int i = 0; i < translation.FirstEntry; ++i) {
            result.Lines.append(translationLines.at(i));
            result.OriginalLine.append(-1);
        }
    }
    KeyIndex index(translation.Keys);
    QVector<int> originalPartner(original.Keys.size(), -1);
    QVector<int> translationPartner(translation.Keys.size(), -1);
    for (int i = keepHeader ? original.FirstEntry : 0; i < originalLines.size(); ++i) {
        result.OriginalLine.append(i);
        const int key = original.KeyOfLine.at(i);
        if (key < 0) {
            result.Lines.append(originalLines.at(i));
            continue;
        }
        const QString& line = originalLines.at(i);
        const std::optional<int> match = index.Take(original.Keys.at(key));
        if (!match) {
            result.Lines.append(line);
            result.Report.Added.append(original.Keys.at(key));
            continue;
        }
        originalPartner[key] = *match;
        translationPartner[*match] = key;
        result.Lines.append(line.left(line.indexOf(u'=') + 1) + translation.Keys.at(*match).Value);
        ++result.Report.Kept;
    }
    for (int t = 0; t < translation.Keys.size(); ++t) {
        if (!index.Taken(t))
            result.Report.Dropped.append(translation.Keys.at(t));
    }
    const QSet<QString> originalComments = [&] {
        QSet<QString> comments;
        for (const QString& line : originalLines) {
            if (IsComment(line))
                comments.insert(line.trimmed());
        }
        return comments;
    }();
    for (int i = keepHeader ? translation.FirstEntry : 0; i < translationLines.size(); ++i) {
        const QString& line = translationLines.at(i);
        if (IsComment(line) && !originalComments.contains(line.trimmed()))
            result.Report.TranslatorComments.append(line);
    }
    FindRenamed(result.Report, original, translation, originalPartner, translationPartner);
    return result;
}

QStringList DescribeSync(const SyncReport& report, int most)
{
    QStringList lines;
    const auto list = [&](const QString& heading, const QStringList& items) {
        if (items.isEmpty())
            return;
        lines.append(heading.arg(items.size()));
        for (int i = 0; i < items.size() && i < most; ++i)
            lines.append(QStringLiteral("  ") + items.at(i));
        if (items.size() > most)
            lines.append(Tr("  and %1 more").arg(items.size() - most));
    };
    QStringList added, dropped, renamed;
    for (const KeyedLine& line : report.Added)
        added.append(Name(line));
    for (const KeyedLine& line : report.Dropped)
        dropped.append(Name(line) + QStringLiteral(" = ") + line.Value.trimmed());
    for (const auto& [from, to] : report.Renamed)
        renamed.append(Name(from) + QStringLiteral(" \u2192 ") + Name(to));
    lines.append(Tr("%1 values kept.").arg(report.Kept));
    list(Tr("%1 keys added (they keep the original's value):"), added);
    list(Tr("%1 keys dropped:"), dropped);
    list(Tr("%1 of them look renamed:"), renamed);
    list(Tr("%1 comment lines only the translation has, dropped:"), report.TranslatorComments);
    return lines;
}

FileFormat SyncedFormat(
    const SyncResult& synced, const FileFormat& original, const FileFormat& translation)
{
    FileFormat format = translation;
    format.DefaultLineEnd = original.DefaultLineEnd;
    format.LineEnds.clear();
    for (const int line : synced.OriginalLine)
        format.LineEnds.append(line >= 0 ? original.LineEndOf(line) : original.DefaultLineEnd);
    return format;
}
