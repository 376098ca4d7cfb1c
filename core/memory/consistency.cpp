/*
 * Finds the values of one table whose original is translated in more than one way, and
 * translations that differ from the memory's, keyed by entry index. TranslatedEntries picks the
 * entries that count: matching keys, already translated, with an original that is not blank.
 * TranslatedValues hands those originals to a memory lookup. ConsistencyProblems groups the same
 * entries by original and checks each one against its group and against `remembered`.
 */
#include "consistency.h"

#include "rememberedunit.h"
#include "translationtable.h"

#include <QCoreApplication>

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("Consistency", text);
}

struct Translated {
    int Index = 0;
    QString Original;
    QString Translation;
};

QList<Translated> TranslatedEntries(const TranslationTable& table)
{
    QList<Translated> entries;
    // Only indexes that both line lists hold are paired, so extra lines on either side are
    // skipped.
    const int count = qMin(table.OriginalLines().Count(), table.NewLines().Count());
    for (int index = 0; index < count; ++index) {
        const LinePair pair = table.PairAt(index);
        if (pair.CountsAsValue() && pair.KeyMatches && !pair.NotTranslated()
            && !pair.OriginalValue().trimmed().isEmpty())
            entries.append({ index, pair.OriginalValue().toString(), pair.NewValue().toString() });
    }
    return entries;
}

} // namespace

QStringList TranslatedValues(const TranslationTable& table)
{
    QStringList values;
    for (const Translated& entry : TranslatedEntries(table))
        values.append(entry.Original);
    return values;
}

QHash<int, Problems> ConsistencyProblems(
    const TranslationTable& table, const QHash<QString, QString>& remembered)
{
    const QList<Translated> entries = TranslatedEntries(table);
    // The pointers point into `entries`, which stays unchanged while the hash is in use.
    QHash<QString, QList<const Translated*>> byOriginal;
    for (const Translated& entry : entries)
        byOriginal[entry.Original].append(&entry);
    QHash<int, Problems> problems;
    for (const Translated& entry : entries) {
        // The group includes the entry itself, which never differs from itself. The break makes
        // each line name only the first line that differs from it. For example, if A and B give
        // "x" and C gives "y", then A and B each name C, and C names A.
        for (const Translated* other : byOriginal.value(entry.Original)) {
            if (other->Translation != entry.Translation) {
                problems[entry.Index].append({ ProblemKind::Inconsistent,
                    Tr("Line %1 translates the same original as %2.")
                        .arg(table.Rows().FileLineOf(other->Index))
                        .arg(Quoted(other->Translation)) });
                break;
            }
        }
        const auto memory = remembered.constFind(entry.Original);
        // The memory's text is compared with the translation as UnitText gives it, not as written.
        if (memory != remembered.constEnd() && *memory != UnitText(entry.Translation)) {
            problems[entry.Index].append({ ProblemKind::DiffersFromMemory,
                Tr("The memory translates the same original as %1.").arg(Quoted(*memory)) });
        }
    }
    return problems;
}
