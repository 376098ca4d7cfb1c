#include "rememberedunit.h"

#include "language.h"
#include "languagenames.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

bool HasALetter(const QString& text)
{
    return std::any_of(
        text.begin(), text.end(), [](QChar character) { return character.isLetter(); });
}

bool IsMessage(const QString& text)
{
    return HasALetter(text) && text.size() <= LongestRememberedText;
}

// "Language = Language" and "Language... = La&nguage..." in files keyed by their English texts:
// the key is the message's own text, a label to translate like any other.
bool KeyIsItsText(const QString& key, const QString& original)
{
    QString text = original;
    text.remove(u'&');
    return text.compare(key, Qt::CaseInsensitive) == 0;
}

bool NamesLanguage(const Language& named, const QString& code)
{
    return named.isKnown() && !code.isEmpty()
        && BaseLanguage(named.Code).compare(BaseLanguage(code), Qt::CaseInsensitive) == 0;
}

// A language's name, a code or "English (United States)": a few words at most.
bool MayNameALanguage(const QString& text)
{
    return text.size() <= 40 && text.count(u' ') <= 3;
}

// A file telling its own language beside the keys: "CurrentLanguageShort=en" (any code of the
// original's language: no message is one), or the original's language named beside the
// translation's ("English" and "Deutsch"). "English" beside "Englisch" is an entry of a menu of
// languages, and stays.
bool DeclaresLanguages(const MemoryUnit& unit)
{
    if (!MayNameALanguage(unit.Original) || !MayNameALanguage(unit.Translation))
        return false;
    if (!NamesLanguage(LanguageFromName(unit.Original), unit.SourceLanguage))
        return false;
    static const QRegularExpression code(QStringLiteral("^[a-z]{2,3}(?:[_-][A-Za-z]{2,4})?$"));
    return code.match(unit.Original).hasMatch()
        || NamesLanguage(LanguageFromName(unit.Translation), unit.TargetLanguage);
}

bool IsDeclaration(const MemoryUnit& unit)
{
    return (IsDeclarationKey(unit.Key) && !KeyIsItsText(unit.Key, unit.Original))
        || DeclaresLanguages(unit);
}

} // namespace

QString UnitText(QStringView value)
{
    return value.trimmed().toString();
}

QString UnitText(const QString& value)
{
    return value.trimmed();
}

std::optional<MemoryUnit> RememberedUnit(MemoryUnit unit)
{
    unit.Original = UnitText(unit.Original);
    unit.Translation = UnitText(unit.Translation);
    unit.Key = UnitText(unit.Key);
    // A value kept after its key left the original has no original text: it is kept for its
    // place, found by its file and key, and never offered for a text.
    const bool keptForItsPlace = unit.Original.isEmpty() && !unit.Key.isEmpty();
    if ((!keptForItsPlace && !IsMessage(unit.Original)) || !IsMessage(unit.Translation)
        || unit.Original == unit.Translation || IsDeclaration(unit))
        return std::nullopt;
    return unit;
}

QString WithBlanksOf(QStringView value, const QString& text)
{
    const QStringView trimmed = value.trimmed();
    if (trimmed.isEmpty())
        return value.toString() + text;
    const qsizetype start = trimmed.data() - value.data();
    return value.left(start).toString() + text + value.mid(start + trimmed.size()).toString();
}
