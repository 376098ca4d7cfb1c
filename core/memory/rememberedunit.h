#pragma once

#include "memoryunit.h"

#include <optional>

// A text as the memory keeps and compares it: without the blanks around it, which belong to the
// layout of the line it stood in ("Key = Value").
QString UnitText(QStringView value);
// The same, sharing the text itself when no blank stands around it.
QString UnitText(const QString& value);

// What the memory keeps of a unit: its texts as UnitText gives them, when the unit is a
// translation at all. Nothing for a text without a letter (a version, a number), a translation
// equal to its original, what a file declares about itself (its language, its translators) and a
// text longer than any message.
std::optional<MemoryUnit> RememberedUnit(MemoryUnit unit);

// `text` between the blanks that stand around `value` in its line, so that a text from the
// memory fits the line's own layout.
QString WithBlanksOf(QStringView value, const QString& text);
