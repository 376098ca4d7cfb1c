/*
 * Brings a translation document's units back into a language file pair. UnitMatch indexes the
 * original's keys by the ids the export gives them, then checks each unit in document order and
 * sorts it into values to write or refused units with a reason. ImportUnits writes each value into
 * the translation through KeyEdits, inserting keys the translation lacks, and counts only writes
 * that change a line.
 */
#include "pairimport.h"

#include "encodability.h"
#include "iniline.h"
#include "keyedits.h"
#include "unitids.h"
#include "valuetext.h"

#include <QSet>

namespace {

class UnitMatch {
public:
    UnitMatch(const QStringList& originalLines, const QByteArray& encoding);
    // The value the unit gives its key, or why it gives none.
    void Match(const TranslationUnit& unit, ImportedUnits& matched);

private:
    std::optional<QString> WhyNot(const TranslationUnit& unit, const KeyedLine* key);

    Encodability m_encodability;
    QList<KeyedLine> m_keys;
    QHash<QString, int> m_keyOfId;
    // Ids already met; the first unit with an id wins and later ones are refused.
    QSet<QString> m_seen;
};

UnitMatch::UnitMatch(const QStringList& originalLines, const QByteArray& encoding)
    : m_encodability(encoding)
    , m_keys(ParseIniFile(originalLines).Keys)
{
    const QStringList ids = UnitIds(m_keys);
    for (int i = 0; i < ids.size(); ++i)
        m_keyOfId.insert(ids.at(i), i);
}

void UnitMatch::Match(const TranslationUnit& unit, ImportedUnits& matched)
{
    const auto found = m_keyOfId.constFind(unit.Id);
    const KeyedLine* key = found == m_keyOfId.cend() ? nullptr : &m_keys.at(*found);
    const std::optional<QString> refusal = WhyNot(unit, key);
    // Recorded after the check, so a unit is not refused as its own duplicate; ids the original
    // lacks are recorded too.
    m_seen.insert(unit.Id);
    if (refusal)
        matched.Refused.append({ unit.Id, unit.FileLine, *refusal });
    else if (unit.State != UnitState::NeedsTranslation)
        matched.Values.append({ unit.Id, unit.FileLine, key->Line, key->Value, unit.Target });
}

std::optional<QString> UnitMatch::WhyNot(const TranslationUnit& unit, const KeyedLine* key)
{
    if (!key)
        return QStringLiteral("The original has no such key.");
    if (m_seen.contains(unit.Id))
        return QStringLiteral("The file holds this unit twice; the first was taken.");
    // Compared with the original's text without its surrounding blanks, as the export wrote it.
    if (unit.Source != UnpaddedValue(key->Value))
        return QStringLiteral("The original's text has changed since the export; it now reads "
                              "\u201C%1\u201D.")
            .arg(UnpaddedValue(key->Value));
    // An untranslated unit gets no target checks, since Match takes no value from it.
    if (unit.State == UnitState::NeedsTranslation)
        return std::nullopt;
    if (unit.Target.contains(u'\n') || unit.Target.contains(u'\r'))
        return QStringLiteral("A value cannot span lines.");
    if (const std::optional<QString> character = m_encodability.FirstUnstorable(unit.Target))
        return QStringLiteral("%1 cannot store \u201C%2\u201D.")
            .arg(QString::fromLatin1(m_encodability.Encoding()), *character);
    return std::nullopt;
}

// Writes one value into the translation's edits; false when it was already there.
bool Write(KeyEdits& edits, const ImportedValue& value)
{
    // -1 when the pairing holds -1 for this line or has no entry for it at all.
    const int line = edits.Pairing().TranslationLine.value(value.OriginalLine, -1);
    if (line < 0) {
        edits.Insert(value.OriginalLine, RepaddedValue(value.OriginalValue, value.Text));
        return true;
    }
    const QString current = edits.Line(line);
    // The raw text after the line's separator, blanks included, so the new value can keep the same
    // padding.
    const QString before = current.mid(ParseIniLine(current).Split + 1);
    const QString written = RepaddedValue(before, value.Text);
    // An unchanged value is not written and not counted in the report.
    if (written == before)
        return false;
    edits.SetValue(line, written);
    return true;
}

} // namespace

ImportedUnits MatchUnits(const TranslationDocument& document, const QStringList& originalLines,
    const QByteArray& encoding)
{
    UnitMatch match(originalLines, encoding);
    ImportedUnits matched;
    for (const TranslationUnit& unit : document.Units)
        match.Match(unit, matched);
    return matched;
}

ImportReport ImportUnits(
    const TranslationDocument& document, KeyEdits& edits, const QByteArray& encoding)
{
    const ImportedUnits matched = MatchUnits(document, edits.OriginalLines(), encoding);
    ImportReport report { matched.Refused, 0 };
    for (const ImportedValue& value : matched.Values)
        report.Changed += Write(edits, value) ? 1 : 0;
    return report;
}
