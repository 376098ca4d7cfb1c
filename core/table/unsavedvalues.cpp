/*
 * Carries edits that have not been saved across a reload of the files. Each edited row is named by
 * its section, its key and that key's occurrence in the section, not by its row number, so it can
 * be found again after rows shift. UnsavedValuesOf and ValuesOfLineEdits record the edits as
 * UnsavedValue entries. PutBackValues finds each entry's row in the table as it now stands, writes
 * the edited text back where the saved text is still there, and lists the rest as changed
 * elsewhere.
 */
#include "unsavedvalues.h"

#include "iniline.h"
#include "translationtable.h"

#include <QHash>

namespace {

// Names a row as readers see it. A line without a key has an empty Key and Occurrence 0.
struct RowName {
    QString Section;
    QString Key;
    int Occurrence = 0;
};

// Section and key of each line, as readers see them; lines of one key numbered in their order.
QVector<RowName> NamesOfLines(const QStringList& lines)
{
    QVector<RowName> names;
    names.reserve(lines.size());
    QHash<QPair<QString, QString>, int> seen;
    QString section;
    for (const QString& line : lines) {
        const IniLine ini = ParseIniLine(line);
        // A section line names itself as its section, with no key. Lines before any section have
        // an empty section.
        if (ini.Kind == IniLineKind::Section)
            section = ini.Name.toString();
        const QString key = ini.Kind == IniLineKind::Key ? ini.Name.toString() : QString();
        // Occurrences count per case-folded section and key: two "Open=" lines and then an "open="
        // line under one section get 0, 1 and 2.
        const int occurrence
            = key.isEmpty() ? 0 : seen[{ section.toCaseFolded(), key.toCaseFolded() }]++;
        names.append({ section, key, occurrence });
    }
    return names;
}

// A row shown by key takes its name from the original's line beside it, or, below the original's
// lines, from its own line in the translation.
QVector<RowName> NamesOfRows(const TranslationTable& table)
{
    const PairRows& rows = table.Rows();
    // Rows laid out by index are the new lines themselves.
    if (!rows.ByKey())
        return NamesOfLines(table.NewLines().Lines());
    const QVector<RowName> original = NamesOfLines(table.OriginalLines().Lines());
    const QVector<RowName> translation = NamesOfLines(rows.ReadLines);
    QVector<RowName> names;
    for (int row = 0; row < table.EntryCount(); ++row) {
        if (rows.OwnLine(row))
            names.append(translation.value(rows.TranslationLine.value(row, -1)));
        else
            names.append(original.value(row));
    }
    return names;
}

QString Folded(const RowName& name)
{
    // Case-folded, as in NamesOfLines's count, so names differing only in case compare equal.
    return name.Section.toCaseFolded() + u'\n' + name.Key.toCaseFolded() + u'\n'
        + QString::number(name.Occurrence);
}

QString Described(const UnsavedValue& value)
{
    // A keyless line is named by its saved text.
    if (value.Key.isEmpty())
        return value.Saved.trimmed();
    return value.Section.isEmpty() ? value.Key
                                   : QStringLiteral("[%1] %2").arg(value.Section, value.Key);
}

} // namespace

QList<UnsavedValue> UnsavedValuesOf(
    const TranslationTable& table, const QStringList& savedRows, const QStringList& rows)
{
    QList<UnsavedValue> values;
    QVector<RowName> names;
    for (int row = 0; row < rows.size(); ++row) {
        const QString saved = savedRows.value(row);
        if (rows.at(row) == saved)
            continue;
        // Names are worked out only once a row differs, and only once.
        if (names.isEmpty())
            names = NamesOfRows(table);
        const RowName& name = names.at(row);
        values.append({ name.Section, name.Key, name.Occurrence, saved, rows.at(row) });
    }
    return values;
}

QList<UnsavedValue> ValuesOfLineEdits(const QStringList& savedLines, const UnsavedEdits& edits)
{
    const QVector<RowName> names = NamesOfLines(savedLines);
    QList<UnsavedValue> values;
    for (auto line = edits.Lines.cbegin(); line != edits.Lines.cend(); ++line) {
        // Edits for lines outside the saved file are skipped.
        if (line.key() < 0 || line.key() >= names.size())
            continue;
        const RowName& name = names.at(line.key());
        values.append(
            { name.Section, name.Key, name.Occurrence, savedLines.at(line.key()), line.value() });
    }
    return values;
}

PutBack PutBackValues(const TranslationTable& table, const QList<UnsavedValue>& values)
{
    const QVector<RowName> names = NamesOfRows(table);
    QHash<QString, int> rowOfKey;
    // Walking upward lets earlier rows overwrite later ones in the hash, so a duplicated name maps
    // to its first row.
    for (int row = names.size() - 1; row >= 0; --row) {
        if (!names.at(row).Key.isEmpty())
            rowOfKey.insert(Folded(names.at(row)), row);
    }
    PutBack putBack;
    const QStringList& rows = table.NewLines().Lines();
    for (const UnsavedValue& value : values) {
        int row = -1;
        if (!value.Key.isEmpty()) {
            row = rowOfKey.value(Folded({ value.Section, value.Key, value.Occurrence }), -1);
        } else {
            // A keyless value goes to the first keyless row that still holds the saved text and is
            // not already taken, so two equal saved lines fill two rows.
            for (int at = 0; at < rows.size() && row < 0; ++at) {
                if (names.at(at).Key.isEmpty() && rows.at(at) == value.Saved
                    && !putBack.Rows.contains(at))
                    row = at;
            }
        }
        // If the saved text is still there, the edit goes back. If the row is not found, or now
        // holds something else, the value is reported. A row that already holds the edited text
        // needs nothing.
        if (row >= 0 && rows.at(row) == value.Saved)
            putBack.Rows.insert(row, value.Edited);
        else if (row < 0 || rows.at(row) != value.Edited)
            putBack.ChangedElsewhere.append(Described(value));
    }
    return putBack;
}
