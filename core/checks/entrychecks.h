#pragma once

#include "markupdialect.h"

#include <QList>
#include <QString>

// What a translated value may break in the program that reads it.
enum class ProblemKind {
    // A character the file's encoding cannot store.
    Unencodable,
    // A placeholder missing, added or broken ("% s", a full-width ％).
    Placeholder,
    // A different number of access keys (&).
    AccessKey,
    // A different number of escapes (\n, \t, \r, \\).
    Escape,
    // Other leading or trailing blanks than the original's.
    Blanks,
    // The original ends in . : ! ? or … and the translation does not.
    EndPunctuation,
    // A word the spelling dictionary of the translation's language does not know.
    Spelling,
    // The same original value stands translated another way on another line of the file.
    Inconsistent,
    // A note: the translation memory holds another translation of this exact original.
    DiffersFromMemory,
    // A term of the original not translated as the glossary says.
    Glossary,
};

struct Problem {
    Problem(ProblemKind kind, QString message, QString word = {})
        : Kind(kind)
        , Message(std::move(message))
        , Word(std::move(word))
    {
    }

    ProblemKind Kind;
    // Short and naming the exact token, for a tooltip or a compiler-style line.
    QString Message;
    // The word the problem is about, where one is (an unknown word): its lines are found again by
    // it when the word becomes known.
    QString Word;

    bool operator==(const Problem& other) const
    {
        return Kind == other.Kind && Message == other.Message;
    }
};

using Problems = QList<Problem>;

// The problems of one translated value against its original value, its placeholders read in the
// file's dialect.
Problems CheckEntry(QStringView originalValue, QStringView newValue,
    MarkupDialect dialect = MarkupDialect::General);

// The spaces and tabs a text begins or ends with.
QStringView LeadingBlanks(QStringView text);
QStringView TrailingBlanks(QStringView text);

// A value still to be translated: the original has text, and the value is blank (or a pair of
// quotation marks around nothing but blanks: `Title=""`) or the original's text unchanged.
bool ValueNeedsTranslation(QStringView originalValue, QStringView newValue);

// A token as the messages name it, between typographic quotes.
QString Quoted(QStringView token);
