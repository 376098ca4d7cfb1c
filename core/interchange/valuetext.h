#pragma once

#include <QString>

// A value as translation tools get it: without the spaces and tabs around it, which belong to the
// line's layout ("Key = Value").
QStringView UnpaddedValue(QStringView value);

// `text` in the place of `value`'s text, between `value`'s own spaces and tabs.
QString RepaddedValue(QStringView value, QStringView text);
