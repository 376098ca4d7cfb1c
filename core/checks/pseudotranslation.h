#pragma once

#include "markupdialect.h"

#include <QString>
#include <functional>

struct PseudoOptions {
    MarkupDialect Dialect = MarkupDialect::General;
    // How much longer than the original each value gets, in percent of its length.
    int ExpandPercent = 30;
    // Whether the file's encoding stores a character; an accent it cannot store stays plain.
    std::function<bool(QChar)> Stores = [](QChar) { return true; };
};

// A value as a pseudo-translation writes it: its letters accented, bracketed and lengthened by
// blanks ("Save as…" gives "[Ŝàvé àś    ]…"), so that a program shows at once every text it
// does not take from its language file and every label too short for a longer language.
// Placeholders, escapes, access keys, the blanks around the value and its closing punctuation
// stay as they are, so the checks find nothing to say; an empty value stays empty.
QString PseudoTranslate(QStringView value, const PseudoOptions& options);
