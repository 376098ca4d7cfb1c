#pragma once

#include "entrychecks.h"
#include "glossaryterm.h"
#include "termwords.h"

#include <QHash>

// A term of the glossary found in an original, with the translations the glossary gives it.
struct FoundTerm {
    qsizetype Start = 0;
    qsizetype Length = 0;
    QString Term;
    GlossaryTerms Translations;
};

// The glossary of one language pair, ready to find its terms in originals and to hold
// translations to them. The dictionaries, when given, find inflected forms; they must outlive
// the matcher.
class GlossaryMatcher {
public:
    GlossaryMatcher(
        const GlossaryTerms& terms, Dictionary* sourceDictionary, Dictionary* targetDictionary);

    bool IsEmpty() const { return m_entries.isEmpty(); }

    // The terms that stand in `original` as whole words, in their order there; a term inside a
    // longer one found ("file" in "file manager") is left out.
    QList<FoundTerm> TermsIn(QStringView original);

    // What the translation of `original` misses of the glossary: a term whose preferred
    // translation it does not use in any form, a forbidden translation it uses, a name it does
    // not keep.
    Problems Check(QStringView original, QStringView translation);

private:
    struct Entry {
        QString Term;
        QList<TermWord> Words;
        GlossaryTerms Translations;
    };
    struct Hit {
        qsizetype Entry;
        qsizetype Start;
        qsizetype End;
        // Whether the original writes the term's own words, not other forms of them.
        bool Literal;
    };

    QList<Hit> Hits(QStringView original);
    const QList<TermWord>& TranslationWords(const QString& translation);
    Problems HitProblems(const Hit& hit, const QList<TermWord>& translation);

    QList<Entry> m_entries;
    // The entries by each form of their first word.
    QHash<QString, QList<qsizetype>> m_byFirstWord;
    QHash<QString, QList<TermWord>> m_translationWords;
    Dictionary* m_sourceDictionary;
    Dictionary* m_targetDictionary;
};
