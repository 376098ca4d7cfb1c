#include "importedlines.h"

#include "translationtable.h"
#include "valuetext.h"

#include <QCoreApplication>

// The values were matched against the table's original lines, which are its rows' originals
// whether the pair is shown line by line or by key: a key's original line is its row.
QList<ImportedLine> ImportedLines(
    const TranslationTable& table, const QList<ImportedValue>& values, QList<RefusedUnit>& refused)
{
    QList<ImportedLine> lines;
    for (const ImportedValue& value : values) {
        const LinePair pair = table.PairAt(value.OriginalLine);
        if (!pair.SameKey || pair.Row == RowKind::OriginalOnly) {
            refused.append({ value.Id, value.FileLine,
                QCoreApplication::translate("ImportedLines",
                    "The translation's line beside this key holds another key; sync with the "
                    "original by key first.") });
            continue;
        }
        const QString written = RepaddedValue(pair.NewValue(), value.Text);
        if (const std::optional<QString> line = table.CommittedLine(value.OriginalLine, written))
            lines.append({ value.Id, value.OriginalLine, pair.New.toString(), *line });
    }
    return lines;
}
