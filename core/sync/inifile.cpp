#include "inifile.h"

#include "iniline.h"

#include <QVarLengthArray>
#include <algorithm>

IniFile ParseIniFile(const QStringList& lines)
{
    IniFile parsed;
    parsed.KeyOfLine.fill(-1, lines.size());
    parsed.FirstEntry = int(lines.size());
    QString section;
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        const IniLine ini = ParseIniLine(line);
        if (ini.Kind == IniLineKind::Section) {
            section = ini.Name.toString();
            parsed.Sections.append({ i, section });
        } else if (ini.Kind == IniLineKind::Key) {
            parsed.KeyOfLine[i] = int(parsed.Keys.size());
            parsed.Keys.append({ section, ini.Name.toString(), line.mid(ini.Split + 1), i });
        } else {
            continue;
        }
        parsed.FirstEntry = qMin(parsed.FirstEntry, i);
    }
    return parsed;
}

bool IsBlankLine(QStringView line)
{
    return ParseIniLine(line).Kind == IniLineKind::Blank;
}

bool HasComment(const QStringList& lines, int end)
{
    return std::any_of(lines.cbegin(), lines.cbegin() + end, IsCommentLine);
}

namespace {

NameIndex::Name Folded(const NameIndex::Name& name)
{
    return { name.first.toCaseFolded(), name.second.toCaseFolded() };
}

// The hash of a name folded as Folded folds it. Most names are ASCII, whose folding is its lower
// case: those are hashed without a folded copy, since folding every key of a file cost more than
// pairing it.
size_t FoldedHash(QStringView name, size_t seed)
{
    QVarLengthArray<char16_t, 64> folded;
    for (const QChar character : name) {
        const char16_t unit = character.unicode();
        if (unit >= 0x80)
            return qHash(name.toString().toCaseFolded(), seed);
        folded.append(unit >= u'A' && unit <= u'Z' ? char16_t(unit - u'A' + u'a') : unit);
    }
    return qHash(QStringView(folded.constData(), folded.size()), seed);
}

} // namespace

QVector<int> RepeatedKeys(const QList<KeyLineName>& keys)
{
    const auto folded = [](const KeyLineName& key) {
        return Folded({ key.Section.toString(), key.Key.toString() });
    };
    QMultiHash<size_t, int> firsts;
    QVector<int> repeated;
    for (int i = 0; i < keys.size(); ++i) {
        const KeyLineName& key = keys.at(i);
        const size_t hash = FoldedHash(key.Key, FoldedHash(key.Section, 0));
        const auto [first, end] = firsts.equal_range(hash);
        const bool repeats = std::any_of(
            first, end, [&](int earlier) { return folded(keys.at(earlier)) == folded(key); });
        if (repeats)
            repeated.append(key.Line);
        else
            firsts.insert(hash, i);
    }
    return repeated;
}

NameIndex::NameIndex(const QList<Name>& names)
    : m_taken(names.size(), false)
{
    for (int i = 0; i < names.size(); ++i) {
        m_exact[names.at(i)].push_back(i);
        m_folded[Folded(names.at(i))].push_back(i);
    }
}

std::optional<int> NameIndex::Take(const Name& wanted)
{
    for (auto* index : { &m_exact, &m_folded }) {
        std::deque<int>& candidates = (*index)[index == &m_exact ? wanted : Folded(wanted)];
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

NameIndex::Name KeyName(const KeyedLine& key)
{
    return { key.Section, key.Key };
}

QList<NameIndex::Name> KeyNames(const QList<KeyedLine>& keys)
{
    QList<NameIndex::Name> names;
    names.reserve(keys.size());
    for (const KeyedLine& key : keys)
        names.append(KeyName(key));
    return names;
}
