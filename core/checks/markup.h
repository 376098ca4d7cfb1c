#pragma once

#include "markupdialect.h"

#include <QList>
#include <QRegularExpression>
#include <QStringView>

// What in a value is for the program that reads it rather than for its reader, found the same
// way for the checks and for anything that reads the words around it.
struct MarkupToken {
    enum Kind {
        // "%s", "{0}", "%name%", and the broken forms ("% s").
        Placeholder,
        // "\n", "\t", "\r", "\\", "&&" and HTML entities ("&amp;").
        Escape,
        // The "&" before an access key: part of the word it stands in.
        AccessKey,
    };
    Kind Type;
    qsizetype Start;
    qsizetype Length;

    bool operator==(const MarkupToken& other) const
    {
        return Type == other.Type && Start == other.Start && Length == other.Length;
    }
};

// Every placeholder, escape and access key of `text`, in order.
QList<MarkupToken> FindMarkup(QStringView text, MarkupDialect dialect = MarkupDialect::General);

// Most values hold no placeholder: the pattern runs only where one may stand.
bool MayHoldPlaceholders(QStringView text);

// The placeholders a value may hold, the forms they break into in the capture "broken".
const QRegularExpression& PlaceholderPattern(MarkupDialect dialect = MarkupDialect::General);

// An "&" at `at` marks an access key: not before a blank or at the end, not starting an entity.
bool MarksAccessKey(QStringView text, qsizetype at);

// The letters after a backslash that make an escape.
inline constexpr QStringView EscapeLetters = u"ntr\\";
