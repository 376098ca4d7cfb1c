/*
 * Counts how far a table's translation has come and turns the counts into readable parts.
 * ProgressOf counts one row, CountProgress sums every row with operator+, and operator- lets a
 * total drop one entry's old counts. EntryProgress packs one entry's counts into a single 32-bit
 * word and unpacks it again with Counts.
 */
#include "progress.h"

#include "translationtable.h"

#include <QCoreApplication>

bool Progress::operator==(const Progress& other) const
{
    // Equal only when every count and ByKey agree.
    return Values == other.Values && Translated == other.Translated
        && KeysDiffer == other.KeysDiffer && Problems == other.Problems && ByKey == other.ByKey
        && MissingKeys == other.MissingKeys && ObsoleteKeys == other.ObsoleteKeys
        && DuplicateKeys == other.DuplicateKeys;
}

namespace {

// An entry's counts of one, each a bit; its problems above them.
constexpr quint32 ValueBit = 1;
constexpr quint32 TranslatedBit = 2;
constexpr quint32 KeysDifferBit = 4;
constexpr quint32 MissingKeyBit = 8;
constexpr quint32 ObsoleteKeyBit = 16;
constexpr quint32 DuplicateKeyBit = 32;
// Problems sit from bit 6 up, so up to 2^26 - 1 of them fit. An entry with a translated value and
// 3 problems packs as 3 << 6 | 1 | 2 = 195.
constexpr int ProblemsShift = 6;

} // namespace

// Each flag bit is set for any count that is not zero, so only one entry's counts of 0 or 1 come
// back unchanged.
EntryProgress::EntryProgress(const Progress& progress)
    : m_bits(quint32(progress.Problems) << ProblemsShift | (progress.Values ? ValueBit : 0)
        | (progress.Translated ? TranslatedBit : 0) | (progress.KeysDiffer ? KeysDifferBit : 0)
        | (progress.MissingKeys ? MissingKeyBit : 0) | (progress.ObsoleteKeys ? ObsoleteKeyBit : 0)
        | (progress.DuplicateKeys ? DuplicateKeyBit : 0))
{
}

Progress EntryProgress::Counts() const
{
    Progress progress;
    progress.Values = (m_bits & ValueBit) ? 1 : 0;
    progress.Translated = (m_bits & TranslatedBit) ? 1 : 0;
    progress.KeysDiffer = (m_bits & KeysDifferBit) ? 1 : 0;
    progress.MissingKeys = (m_bits & MissingKeyBit) ? 1 : 0;
    progress.ObsoleteKeys = (m_bits & ObsoleteKeyBit) ? 1 : 0;
    progress.DuplicateKeys = (m_bits & DuplicateKeyBit) ? 1 : 0;
    // Shifting back recovers the problems: 195 >> 6 = 3.
    progress.Problems = int(m_bits >> ProblemsShift);
    return progress;
}

Progress ProgressOf(const LinePair& pair, int problems)
{
    Progress progress;
    progress.Problems = problems;
    progress.MissingKeys = pair.StillMissing() ? 1 : 0;
    progress.ObsoleteKeys = pair.Row == RowKind::ObsoleteKey ? 1 : 0;
    progress.DuplicateKeys = pair.Row == RowKind::DuplicateKey ? 1 : 0;
    // A row whose key differs counts only as such; a value and its translation are counted only
    // for a row with the same key that counts as a value.
    if (!pair.SameKey) {
        progress.KeysDiffer = 1;
    } else if (pair.CountsAsValue()) {
        progress.Values = 1;
        progress.Translated = pair.NotTranslated() ? 0 : 1;
    }
    return progress;
}

Progress CountProgress(const TranslationTable& table)
{
    Progress progress;
    // ByKey comes from the rows, since a row's own counts never set it.
    progress.ByKey = table.Rows().ByKey();
    for (int index = 0; index < table.EntryCount(); ++index)
        progress = progress + ProgressOf(table.PairAt(index), int(table.ProblemsOf(index).size()));
    return progress;
}

QStringList DescribeProgress(const Progress& progress)
{
    const auto tr = [](const char* text) { return QCoreApplication::translate("Progress", text); };
    const int keys = progress.KeysDiffer, problems = progress.Problems;
    QStringList parts {
        tr("%1 of %2 values translated").arg(progress.Translated).arg(progress.Values)
    };
    if (progress.ByKey) {
        const int missing = progress.MissingKeys, obsolete = progress.ObsoleteKeys;
        // Shown by key, missing and obsolete keys take the place of differing keys; duplicates are
        // named only when there are any. Only a count of exactly 1 takes the singular, so 0 reads
        // "0 keys missing".
        parts << tr("paired by key")
              << (missing == 1 ? tr("%1 key missing") : tr("%1 keys missing")).arg(missing)
              << (obsolete == 1 ? tr("%1 obsolete key") : tr("%1 obsolete keys")).arg(obsolete);
        if (const int duplicates = progress.DuplicateKeys; duplicates > 0)
            parts << (duplicates == 1 ? tr("%1 key twice") : tr("%1 keys twice")).arg(duplicates);
    } else {
        parts << (keys == 1 ? tr("%1 key differs") : tr("%1 keys differ")).arg(keys);
    }
    parts << (problems == 1 ? tr("%1 problem") : tr("%1 problems")).arg(problems);
    return parts;
}

Progress operator+(Progress a, const Progress& b)
{
    // ByKey is joined, not summed, so one by-key side keeps the sum by key.
    a.ByKey = a.ByKey || b.ByKey;
    a.Values += b.Values;
    a.Translated += b.Translated;
    a.KeysDiffer += b.KeysDiffer;
    a.Problems += b.Problems;
    a.MissingKeys += b.MissingKeys;
    a.ObsoleteKeys += b.ObsoleteKeys;
    a.DuplicateKeys += b.DuplicateKeys;
    return a;
}

Progress operator-(Progress a, const Progress& b)
{
    // ByKey is left as the left side has it.
    a.Values -= b.Values;
    a.Translated -= b.Translated;
    a.KeysDiffer -= b.KeysDiffer;
    a.Problems -= b.Problems;
    a.MissingKeys -= b.MissingKeys;
    a.ObsoleteKeys -= b.ObsoleteKeys;
    a.DuplicateKeys -= b.DuplicateKeys;
    return a;
}
