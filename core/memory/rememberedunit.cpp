#include "rememberedunit.h"

#include "language.h"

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

} // namespace

QString UnitText(QStringView value)
{
    return value.trimmed().toString();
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
        || unit.Original == unit.Translation || IsDeclarationKey(unit.Key))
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
