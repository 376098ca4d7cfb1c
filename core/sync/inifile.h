#pragma once

#include "iniline.h"
#include "syncbykey.h"

#include <QHash>
#include <deque>
#include <optional>

// The key lines and section headers of a language file, parsed as the programs that read it do.
struct IniFile {
    QList<KeyedLine> Keys;
    // Index of each line in Keys, or -1 for a line without a key.
    QVector<int> KeyOfLine;
    // The section headers: line index and name.
    QList<QPair<int, QString>> Sections;
    // The first section header or key line; the lines before it are the file's header.
    int FirstEntry = 0;
};

IniFile ParseIniFile(const QStringList& lines);
// The same with every value left empty, for what needs only the names: a value may be megabytes.
IniFile ParseIniNames(const QStringList& lines);

// A translation parsed to pair with `original`. Files of one section each, named for their
// languages ("[English]" beside "[Deutsch]"), hold the same keys: the translation's section is
// taken for the original's, so that its keys pair.
IniFile ParseTranslationFile(const QStringList& lines, const IniFile& original);
IniFile ParseTranslationNames(const QStringList& lines, const IniFile& original);

bool IsBlankLine(QStringView line);
bool HasComment(const QStringList& lines, int end);

// Names of one kind (keys with their sections, or sections), each to be taken once: the exact
// name first, then without regard to case, as INI readers on Windows treat names; repeated names
// in their order.
class NameIndex {
public:
    using Name = QPair<QString, QString>;

    explicit NameIndex(const QList<Name>& names);
    std::optional<int> Take(const Name& wanted);
    bool Taken(int index) const { return m_taken.at(index); }

private:
    QHash<Name, std::deque<int>> m_exact;
    QHash<Name, std::deque<int>> m_folded;
    QVector<bool> m_taken;
};

// A key line's section and key, seen in its line: files are paired without a copy of their keys.
struct KeyLineName {
    QStringView Section;
    QStringView Key;
    // 0-based index of the line in its file.
    int Line = 0;
};

// The lines of keys that an earlier key of the same section names again, without regard to case:
// readers take only the first.
QVector<int> RepeatedKeys(const QList<KeyLineName>& keys);

QList<NameIndex::Name> KeyNames(const QList<KeyedLine>& keys);
NameIndex::Name KeyName(const KeyedLine& key);
