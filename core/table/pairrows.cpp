/*
 * Lays out a pair's rows in the table and maps edits made in them back to the translation.
 * LayOutRows keeps the translation's lines as the rows when the pair lines up; otherwise it gives
 * a row to each original line, then to each translation line that pairs with nothing, recording
 * each row's kind and translation line. EditedTranslation reads those records back to apply each
 * row's text through KeyEdits to the lines as read.
 */
#include "pairrows.h"

#include "iniline.h"
#include "keyedits.h"

RowKind PairRows::KindOf(int row) const
{
    // Without kinds every row is paired; shown by key, a row beyond the kinds counts as the
    // translation's own line.
    if (!ByKey())
        return RowKind::Paired;
    return row >= 0 && row < Kinds.size() ? Kinds.at(row) : RowKind::OwnLine;
}

bool PairRows::OwnLine(int row) const
{
    const RowKind kind = KindOf(row);
    return kind == RowKind::OwnLine || kind == RowKind::ObsoleteKey
        || kind == RowKind::DuplicateKey;
}

int PairRows::FileLineOf(int row) const
{
    if (!ByKey())
        return row + 1;
    // A row with no translation line, or beyond the list, gives -1 + 1 = 0.
    return TranslationLine.value(row, -1) + 1;
}

PairRows LayOutRows(
    const QStringList& originalLines, const QStringList& translationLines, QStringList& rowTexts)
{
    PairRows rows { translationLines, PairByKey(originalLines, translationLines), {}, {} };
    // Kinds stays empty here, so ByKey is false and rows map to lines by index.
    if (rows.Pairing.LinesUp) {
        rowTexts = translationLines;
        return rows;
    }
    rowTexts.clear();
    const auto addRow = [&](RowKind kind, int translationLine, const QString& text) {
        rows.Kinds.append(kind);
        rows.TranslationLine.append(translationLine);
        rowTexts.append(text);
    };
    QVector<RowKind> ownKinds(translationLines.size(), RowKind::OwnLine);
    for (const int line : rows.Pairing.ObsoleteKeys)
        ownKinds[line] = RowKind::ObsoleteKey;
    for (const int line : rows.Pairing.DuplicateKeys)
        ownKinds[line] = RowKind::DuplicateKey;
    QVector<bool> missing(originalLines.size(), false);
    for (const int line : rows.Pairing.MissingKeys)
        missing[line] = true;
    // Rows 0 to the original's size minus one each stand at their original line's index: an
    // original of 3 lines and a translation with 2 unpaired lines give rows 0-2, then rows 3 and
    // 4.
    for (int line = 0; line < originalLines.size(); ++line) {
        const int translationLine = rows.Pairing.TranslationLine.at(line);
        if (translationLine >= 0)
            addRow(RowKind::Paired, translationLine, translationLines.at(translationLine));
        else
            addRow(missing.at(line) ? RowKind::MissingKey : RowKind::OriginalOnly, -1,
                originalLines.at(line));
    }
    for (int line = 0; line < translationLines.size(); ++line) {
        // Unpaired translation lines follow in their file order.
        if (rows.Pairing.OriginalLine.at(line) < 0)
            addRow(ownKinds.at(line), line, translationLines.at(line));
    }
    return rows;
}

EditedLines EditedTranslation(
    const PairRows& rows, const QStringList& originalLines, const QStringList& rowTexts)
{
    if (!rows.ByKey()) {
        EditedLines edited { rowTexts, {} };
        // Rows past the lines as read are new lines and have no read line: -1.
        for (int line = 0; line < rowTexts.size(); ++line)
            edited.ReadLine.append(line < rows.ReadLines.size() ? line : -1);
        return edited;
    }
    KeyEdits edits(originalLines, rows.ReadLines);
    for (int row = 0; row < rows.Kinds.size() && row < rowTexts.size(); ++row) {
        const QString& text = rowTexts.at(row);
        switch (rows.Kinds.at(row)) {
        case RowKind::Paired:
        case RowKind::OwnLine:
        case RowKind::ObsoleteKey:
        case RowKind::DuplicateKey:
            edits.SetLine(rows.TranslationLine.at(row), text);
            break;
        case RowKind::MissingKey:
            // A missing key row left as the original line inserts nothing; an edited one inserts
            // only its text past the original's key part, at the row, which is the original line's
            // index.
            if (text != originalLines.at(row)) {
                const QString& original = originalLines.at(row);
                edits.Insert(row, text.mid(KeyPartLength(original)));
            }
            break;
        // A line the translation lacks and that holds no key is never written.
        case RowKind::OriginalOnly:
            break;
        }
    }
    return edits.Result();
}
