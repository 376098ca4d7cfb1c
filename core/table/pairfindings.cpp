/*
 * Builds the findings of one table row, with every message written here for both front ends. A
 * finding about the row's key comes first, chosen by its row kind and SameKey, then the row's
 * problems, an original changed since translation and the row's notes, each placed at the line
 * FileLineOf gives.
 */
#include "pairfindings.h"

#include "iniline.h"
#include "translationtable.h"

#include <QCoreApplication>

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("PairFindings", text);
}

QString KeyDiffersMessage(const TranslationTable& table, int row)
{
    // A row past the original's lines is checked before a row past the translation's lines.
    if (row >= table.OriginalLines().Count())
        return Tr("The original file has no line here.");
    if (row >= table.NewLines().Count())
        return Tr("The translation has no line for the original line's key %1")
            .arg(Quoted(table.KeyPart(row)));
    return Tr("The key differs from the original line's key %1.").arg(Quoted(table.KeyPart(row)));
}

// The key of a line of the translation as readers see it: "Open" for "  Open = Auf".
QString OwnKey(const TranslationTable& table, int row)
{
    return ParseIniLine(table.NewLines().LineRef(row)).Name.toString();
}

// A missing key is placed at row + 1 in the original, because the translation has no line; shown
// by key, the first rows stand at their original line's index, so row + 1 is that line.
std::optional<Finding> KeyFinding(const TranslationTable& table, int row, const LinePair& pair)
{
    const int fileLine = table.Rows().FileLineOf(row);
    switch (pair.Row) {
    case RowKind::MissingKey:
        // A missing key that is no longer missing gives nothing and skips the SameKey check below.
        if (!pair.StillMissing())
            return std::nullopt;
        return Finding { row + 1, true,
            Tr("The translation has no line for the key %1.").arg(Quoted(table.KeyName(row))),
            true };
    // An obsolete key is said as a note, a duplicate key as a finding.
    case RowKind::ObsoleteKey:
        return Finding { fileLine, false,
            Tr("The original has no key %1: readers of the translation ignore it.")
                .arg(Quoted(OwnKey(table, row))),
            true };
    case RowKind::DuplicateKey:
        return Finding { fileLine, false,
            Tr("The key %1 stands twice in its section: readers take only one of its lines.")
                .arg(Quoted(OwnKey(table, row))),
            false };
    default:
        break;
    }
    // Every other kind falls through to here: a key that differs from the original's is a finding,
    // not a note.
    if (!pair.SameKey)
        return Finding { fileLine, false, KeyDiffersMessage(table, row), false };
    return std::nullopt;
}

} // namespace

QString OriginalChangedMessage(const TranslationTable& table, int row)
{
    return Tr("The original changed since this was translated: %1 \u2192 %2.")
        .arg(Quoted(table.PreviousOriginalValue(row).trimmed()),
            Quoted(table.PairAt(row).OriginalValue().trimmed()));
}

QList<Finding> RowFindings(const TranslationTable& table, int row)
{
    QList<Finding> findings;
    const LinePair pair = table.PairAt(row);
    if (const std::optional<Finding> key = KeyFinding(table, row, pair))
        findings.append(*key);
    const int fileLine = table.Rows().FileLineOf(row);
    for (const Problem& problem : table.ProblemsOf(row))
        findings.append({ fileLine, false, problem.Message, false });
    if (table.OriginalChanged(row))
        findings.append({ fileLine, false, OriginalChangedMessage(table, row), false });
    for (const Problem& note : table.NotesOf(row))
        findings.append({ fileLine, false, note.Message, true });
    return findings;
}
