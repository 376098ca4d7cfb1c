#include "pairimport.h"

#include "encodability.h"
#include "iniline.h"
#include "keyedits.h"
#include "unitids.h"
#include "valuetext.h"

#include <QSet>

namespace {

class UnitImport {
public:
    UnitImport(KeyEdits& edits, const QByteArray& encoding);
    // Why the unit cannot be written, or nothing when it was.
    std::optional<QString> Import(const TranslationUnit& unit);
    int Changed() const { return m_changed; }

private:
    std::optional<QString> WhyNot(const TranslationUnit& unit, const KeyedLine* key);
    void Write(const KeyedLine& key, const QString& text);

    KeyEdits& m_edits;
    Encodability m_encodability;
    QList<KeyedLine> m_keys;
    QHash<QString, int> m_keyOfId;
    QSet<QString> m_seen;
    int m_changed = 0;
};

UnitImport::UnitImport(KeyEdits& edits, const QByteArray& encoding)
    : m_edits(edits)
    , m_encodability(encoding)
    , m_keys(ParseIniFile(edits.OriginalLines()).Keys)
{
    const QStringList ids = UnitIds(m_keys);
    for (int i = 0; i < ids.size(); ++i)
        m_keyOfId.insert(ids.at(i), i);
}

std::optional<QString> UnitImport::Import(const TranslationUnit& unit)
{
    const auto found = m_keyOfId.constFind(unit.Id);
    const KeyedLine* key = found == m_keyOfId.cend() ? nullptr : &m_keys.at(*found);
    const std::optional<QString> refusal = WhyNot(unit, key);
    m_seen.insert(unit.Id);
    if (!refusal && unit.State != UnitState::NeedsTranslation)
        Write(*key, unit.Target);
    return refusal;
}

std::optional<QString> UnitImport::WhyNot(const TranslationUnit& unit, const KeyedLine* key)
{
    if (!key)
        return QStringLiteral("The original has no such key.");
    if (m_seen.contains(unit.Id))
        return QStringLiteral("The file holds this unit twice; the first was taken.");
    if (unit.Source != UnpaddedValue(key->Value))
        return QStringLiteral("The original's text has changed since the export; it now reads "
                              "\u201C%1\u201D.")
            .arg(UnpaddedValue(key->Value));
    if (unit.State == UnitState::NeedsTranslation)
        return std::nullopt;
    if (unit.Target.contains(u'\n') || unit.Target.contains(u'\r'))
        return QStringLiteral("A value cannot span lines.");
    if (const std::optional<QString> character = m_encodability.FirstUnstorable(unit.Target))
        return QStringLiteral("%1 cannot store \u201C%2\u201D.")
            .arg(QString::fromLatin1(m_encodability.Encoding()), *character);
    return std::nullopt;
}

void UnitImport::Write(const KeyedLine& key, const QString& text)
{
    const int line = m_edits.Pairing().TranslationLine.value(key.Line, -1);
    if (line < 0) {
        m_edits.Insert(key.Line, RepaddedValue(key.Value, text));
        ++m_changed;
        return;
    }
    const QString current = m_edits.Line(line);
    const QString value = current.mid(ParseIniLine(current).Split + 1);
    const QString written = RepaddedValue(value, text);
    if (written == value)
        return;
    m_edits.SetValue(line, written);
    ++m_changed;
}

} // namespace

ImportReport ImportUnits(
    const TranslationDocument& document, KeyEdits& edits, const QByteArray& encoding)
{
    UnitImport import(edits, encoding);
    ImportReport report;
    for (const TranslationUnit& unit : document.Units) {
        if (const std::optional<QString> refusal = import.Import(unit))
            report.Refused.append({ unit.Id, unit.FileLine, *refusal });
    }
    report.Changed = import.Changed();
    return report;
}
