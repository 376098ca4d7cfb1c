#pragma once

#include "memoryunit.h"

#include <QList>
#include <QString>
#include <optional>

// How a glossary wants a term translated.
enum class TermKind {
    // The translation to use.
    Preferred,
    // A translation not to use.
    Forbidden,
    // A name that stays as it is in every language (a product name).
    Keep,
};

// One term of the glossary of a language pair, with one of its translations.
struct GlossaryTerm {
    QString Term;
    QString Translation;
    QString Note;
    TermKind Kind = TermKind::Preferred;
    // Language codes as the language detection gives them ("de", "pt_BR"); empty for any.
    QString SourceLanguage;
    QString TargetLanguage;

    bool operator==(const GlossaryTerm& other) const
    {
        return Term == other.Term && Translation == other.Translation && Note == other.Note
            && Kind == other.Kind && SourceLanguage == other.SourceLanguage
            && TargetLanguage == other.TargetLanguage;
    }
};

using GlossaryTerms = QList<GlossaryTerm>;

// The kind's name in the glossary's files and on the command line: "preferred", "forbidden",
// "keep".
QString KindName(TermKind kind);
// A kind from its name or a usual synonym ("deprecated", "do not translate"); a text that names
// none gives nothing.
std::optional<TermKind> KindFromName(QStringView name);

// Whether a term of `languages` holds for a translation from `wanted.Source` to
// `wanted.Target`: an empty code on either side matches any, and "de" matches "de_AT" both ways.
bool HoldsFor(const LanguagePair& languages, const LanguagePair& wanted);
