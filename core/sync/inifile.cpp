#include "inifile.h"

#include "iniline.h"

namespace {

IniFile Parse(const QStringList& lines, bool withValues)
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
            parsed.Keys.append({ section, ini.Name.toString(),
                withValues ? line.mid(ini.Split + 1) : QString(), i });
        } else {
            continue;
        }
        parsed.FirstEntry = qMin(parsed.FirstEntry, i);
    }
    return parsed;
}

} // namespace

IniFile ParseIniFile(const QStringList& lines)
{
    return Parse(lines, true);
}

IniFile ParseIniNames(const QStringList& lines)
{
    return Parse(lines, false);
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

} // namespace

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
