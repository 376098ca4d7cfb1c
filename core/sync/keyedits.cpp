/*
 * Holds the translation as read, unchanged, and records edits beside it: changed text by line,
 * removed lines, and inserted lines by original line. Result merges these edits in a single pass.
 * Each inserted line goes before the translation line that PlaceOf picks for it, and removed lines
 * are left out. Every output line is tagged with the read line it came from, or -1. Insert relies
 * on the pairing built in the constructor: only an original key line the translation lacks can be
 * inserted.
 */
#include "keyedits.h"

#include "iniline.h"

// Both files are parsed for names only. Of the translation, only the line where its entries start
// is kept.
KeyEdits::KeyEdits(const QStringList& originalLines, const QStringList& translationLines)
    : m_original(originalLines)
    , m_read(translationLines)
    , m_originalFile(ParseIniNames(originalLines))
    , m_firstEntry(ParseIniNames(translationLines).FirstEntry)
    , m_pairing(PairByKey(originalLines, translationLines))
{
}

QString KeyEdits::Line(int line) const
{
    // Changed text wins over the read line. Outside the file, value() gives an empty QString.
    return m_changed.value(line, m_read.value(line));
}

void KeyEdits::SetLine(int line, const QString& text)
{
    if (line < 0 || line >= m_read.size())
        return;
    // Writing back the text as read drops the entry, so Changed() can become false again.
    if (text == m_read.at(line))
        m_changed.remove(line);
    else
        m_changed.insert(line, text);
}

void KeyEdits::SetValue(int line, const QString& value)
{
    const QString current = Line(line);
    // Only the key part of the current text survives, so a second SetValue replaces just the value
    // that the first one wrote.
    SetLine(line, current.left(KeyPartLength(current)) + value);
}

void KeyEdits::Remove(int line)
{
    if (line >= 0 && line < m_read.size())
        m_removed.insert(line);
}

void KeyEdits::Restore(int line)
{
    m_removed.remove(line);
}

void KeyEdits::Insert(int originalLine, const QString& value)
{
    // Nothing is inserted for a line out of range, a line without a key, or a key the translation
    // already holds. Calling it again for the same line replaces the earlier text.
    if (originalLine < 0 || originalLine >= m_original.size()
        || m_originalFile.KeyOfLine.at(originalLine) < 0
        || m_pairing.TranslationLine.at(originalLine) >= 0)
        return;
    const QString& line = m_original.at(originalLine);
    m_inserted.insert(originalLine, line.left(KeyPartLength(line)) + value);
}

void KeyEdits::TakeBackInsert(int originalLine)
{
    m_inserted.remove(originalLine);
}

std::optional<QString> KeyEdits::Inserted(int originalLine) const
{
    const auto found = m_inserted.constFind(originalLine);
    return found == m_inserted.cend() ? std::nullopt : std::optional<QString>(*found);
}

bool KeyEdits::Changed() const
{
    return !m_changed.isEmpty() || !m_removed.isEmpty() || !m_inserted.isEmpty();
}

// Where an inserted line goes: before translation line Before (the line count for the end), after
// the header of its section when the translation lacks that section.
struct KeyEdits::Place {
    int Before = 0;
    int Header = -1;
};

KeyEdits::Place KeyEdits::PlaceOf(int originalLine, const QMap<int, Place>& placed) const
{
    const QList<KeyedLine>& keys = m_originalFile.Keys;
    const int key = m_originalFile.KeyOfLine.at(originalLine);
    const QString& section = keys.at(key).Section;
    for (int before = key - 1; before >= 0 && keys.at(before).Section == section; --before) {
        const int line = keys.at(before).Line;
        if (const int translationLine = m_pairing.TranslationLine.at(line); translationLine >= 0)
            return { translationLine + 1, -1 };
        if (placed.contains(line))
            return { placed.value(line).Before, -1 };
    }
    const auto& sections = m_originalFile.Sections;
    // The nearest section header above the line in the original.
    const auto header = std::find_if(sections.crbegin(), sections.crend(),
        [originalLine](const QPair<int, QString>& s) { return s.first < originalLine; });
    // Keys above any header go where the translation's entries start.
    if (header == sections.crend())
        return { m_firstEntry, -1 };
    const int translationHeader = m_pairing.TranslationLine.at(header->first);
    if (translationHeader >= 0)
        return { translationHeader + 1, -1 };
    // The section is missing from the translation: the line goes at the end, and its header is
    // emitted before it.
    return { int(m_read.size()), header->first };
}

EditedLines KeyEdits::Result() const
{
    QMap<int, Place> placed;
    QMultiMap<int, int> insertedBefore;
    // m_inserted iterates in ascending original line order, so each earlier insert of a section is
    // already in `placed` when PlaceOf looks for it.
    for (auto it = m_inserted.cbegin(); it != m_inserted.cend(); ++it) {
        const Place place = PlaceOf(it.key(), placed);
        placed.insert(it.key(), place);
        insertedBefore.insert(place.Before, it.key());
    }
    EditedLines edited;
    const auto append = [&edited](const QString& line, int readLine) {
        edited.Lines.append(line);
        edited.ReadLine.append(readLine);
    };
    QSet<int> headersAdded;
    // Runs one past the last read line, so lines placed at the end are emitted.
    for (int line = 0; line <= m_read.size(); ++line) {
        // QMultiMap keeps the values of one key newest first.
        QList<int> here = insertedBefore.values(line);
        // Ascending original line restores the original's order among lines placed at one spot.
        std::sort(here.begin(), here.end());
        for (const int originalLine : here) {
            const int header = placed.value(originalLine).Header;
            // A missing section's header is written once, just before the first inserted key of
            // that section.
            if (header >= 0 && !headersAdded.contains(header)) {
                headersAdded.insert(header);
                append(m_original.at(header), -1);
            }
            append(m_inserted.value(originalLine), -1);
        }
        // Removed lines are skipped; every other line appears with its current text.
        if (line < m_read.size() && !m_removed.contains(line))
            append(Line(line), line);
    }
    return edited;
}
