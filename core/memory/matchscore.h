#pragma once

#include <QStringView>

// How close a text from the memory comes to the text being translated, from 0 to 100: 100 only
// for the same text. A normalized edit distance over characters, in which a placeholder is one
// character and an access-key "&" none, as the checks read them, and a change of case costs
// half.
int MatchPercent(QStringView wanted, QStringView found);
