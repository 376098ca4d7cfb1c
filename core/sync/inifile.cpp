/*
 * Parses the lines of a language file into an IniFile: each section header and key line in file
 * order, the key index of every line, and the line where the entries start. The translation
 * variants also give a translation's one section the name of the original's one section, so that
 * their keys share names. RepeatedKeys groups keys by a hash of their case-folded names and only
 * then compares the names themselves. NameIndex hands out the index of each name at most once,
 * trying an exact match before a case-folded one.
 */
#include "inifile.h"

#include "iniline.h"

#include <algorithm>

namespace {

// One pass over the lines. The name of the last section header is carried forward, so each key
// records the section it falls in. Keys above any header get a default QString as their section.
// With withValues false, every value stays a null QString.
IniFile Parse(const QStringList& lines, bool withValues)
{
    IniFile parsed;
    // Every line starts at -1, so only key lines get an index.
    parsed.KeyOfLine.fill(-1, lines.size());
    // Starting at the line count means a file with no header or key line counts every line as
    // header: three comment lines give FirstEntry 3.
    parsed.FirstEntry = int(lines.size());
    QString section;
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        const IniLine ini = ParseIniLine(line);
        if (ini.Kind == IniLineKind::Section) {
            section = ini.Name.toString();
            parsed.Sections.append({ i, section });
        } else if (ini.Kind == IniLineKind::Key) {
            // The index is taken before the append, so it is the position the new key gets in
            // Keys.
            parsed.KeyOfLine[i] = int(parsed.Keys.size());
            parsed.Keys.append({ section, ini.Name.toString(),
                withValues ? line.mid(ini.Split + 1) : QString(), i });
        } else {
            // Blank lines, comments and anything else skip the FirstEntry update below.
            continue;
        }
        // Since i only grows, only the first section or key line lowers FirstEntry.
        parsed.FirstEntry = qMin(parsed.FirstEntry, i);
    }
    return parsed;
}

// Renames only when each file has exactly one section header; otherwise the translation comes back
// as it was. Keys above the header have another section name and keep it.
IniFile NamedLikeOriginal(IniFile translation, const IniFile& original)
{
    if (original.Sections.size() != 1 || translation.Sections.size() != 1)
        return translation;
    // Copied before the header is renamed on the next line, because the key loop still has to
    // match the old name.
    const QString own = translation.Sections.first().second;
    const QString& originals = original.Sections.first().second;
    translation.Sections.first().second = originals;
    for (KeyedLine& key : translation.Keys) {
        if (key.Section == own)
            key.Section = originals;
    }
    return translation;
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

IniFile ParseTranslationFile(const QStringList& lines, const IniFile& original)
{
    return NamedLikeOriginal(ParseIniFile(lines), original);
}

IniFile ParseTranslationNames(const QStringList& lines, const IniFile& original)
{
    return NamedLikeOriginal(ParseIniNames(lines), original);
}

bool IsBlankLine(QStringView line)
{
    return ParseIniLine(line).Kind == IniLineKind::Blank;
}

// True when any line in [0, end) is a comment; an end of 0 gives false. end must not exceed
// lines.size().
bool HasComment(const QStringList& lines, int end)
{
    return std::any_of(lines.cbegin(), lines.cbegin() + end, IsCommentLine);
}

namespace {

// Case-folds section and key alike, giving the key under which names equal without regard to case
// meet.
NameIndex::Name Folded(const NameIndex::Name& name)
{
    return { name.first.toCaseFolded(), name.second.toCaseFolded() };
}

// A hash of a name folded as Folded folds it (FNV-1a over its UTF-16 units). Most names are
// ASCII, whose folding is its lower case: those are hashed as they are read, since folding every
// key of a file cost more than pairing it.
quint64 FoldedHash(QStringView name, quint64 hash)
{
    const auto add = [&hash](char16_t unit) { hash = (hash ^ unit) * 0x100000001b3ULL; };
    // Kept so that the second pass can start over from the same seed.
    const quint64 basis = hash;
    unsigned bits = 0;
    for (const QChar character : name) {
        const char16_t unit = character.unicode();
        // OR-ing every unit shows whether any unit lies outside ASCII.
        bits |= unit;
        add(unit >= u'A' && unit <= u'Z' ? char16_t(unit - u'A' + u'a') : unit);
    }
    // All units below 0x80 means lowering A–Z was the whole folding, so the first pass's hash
    // stands.
    if (bits < 0x80)
        return hash;
    // Otherwise the first pass is thrown away and the fully folded string is hashed; its length
    // may differ from the name's.
    hash = basis;
    for (const QChar folded : name.toString().toCaseFolded())
        add(folded.unicode());
    return hash;
}

} // namespace

QVector<int> RepeatedKeys(const QList<KeyLineName>& keys)
{
    // Sorted by the hash of their names, keys of one name stand together, in their order.
    QVector<std::pair<quint64, int>> byName;
    byName.reserve(keys.size());
    constexpr quint64 Basis = 0xcbf29ce484222325ULL;
    for (int i = 0; i < keys.size(); ++i) {
        // The section and the key apart: "[a]b=" is not "[ab]=".
        const quint64 section = FoldedHash(keys.at(i).Section, Basis);
        // The key's hash is seeded from the section's hash, mixed once more, so one 64-bit value
        // stands for the pair.
        byName.append({ FoldedHash(keys.at(i).Key, (section ^ 0xffff) * 0x100000001b3ULL), i });
    }
    // Pairs sort by hash, then by index, so the keys within each run of equal hashes keep their
    // file order.
    std::sort(byName.begin(), byName.end());
    const auto folded = [&keys](int index) {
        return Folded({ keys.at(index).Section.toString(), keys.at(index).Key.toString() });
    };
    QVector<int> repeated;
    for (qsizetype first = 0; first < byName.size();) {
        qsizetype end = first + 1;
        while (end < byName.size() && byName.at(end).first == byName.at(first).first)
            ++end;
        // Names of one hash are nearly always one name; each is compared with those before it.
        for (qsizetype later = first + 1; later < end; ++later) {
            const int index = byName.at(later).second;
            // Only a key that has an earlier equal name in its run is reported, so the first of
            // each name never is. With [a]X, [A]x and [a]x, the last two lines are reported.
            const bool repeats = std::any_of(byName.cbegin() + first, byName.cbegin() + later,
                [&](const std::pair<quint64, int>& earlier) {
                    return folded(earlier.second) == folded(index);
                });
            if (repeats)
                repeated.append(keys.at(index).Line);
        }
        first = end;
    }
    // Runs come out in hash order, so the lines are sorted back into file order.
    std::sort(repeated.begin(), repeated.end());
    return repeated;
}

// Each index goes to the back of two queues, one under its exact name and one under its folded
// name, so both queues stay in ascending order.
NameIndex::NameIndex(const QList<Name>& names)
    : m_taken(names.size(), false)
{
    for (int i = 0; i < names.size(); ++i) {
        m_exact[names.at(i)].push_back(i);
        m_folded[Folded(names.at(i))].push_back(i);
    }
}

// The exact queue is tried first, then the folded one. Indices already taken through the other
// queue are popped as they are met. With names "Key" and "key", Take("key") gets 1 exactly;
// Take("KEY") then finds only the folded queue and gets 0; a third Take("key") finds both queues
// exhausted and returns nullopt.
std::optional<int> NameIndex::Take(const Name& wanted)
{
    for (auto* index : { &m_exact, &m_folded }) {
        // operator[] adds an empty queue for a name never seen, so the lookup below simply finds
        // nothing.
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
