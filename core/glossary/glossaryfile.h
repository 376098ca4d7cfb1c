#pragma once

#include "glossaryterm.h"

class QIODevice;

// Terms read from a glossary file, or why it cannot be read.
struct GlossaryRead {
    GlossaryTerms Terms;
    QString Error;
};

// The kinds of file a glossary comes in and goes out as, told by the file's suffix: ".tbx" (and
// ".xml"), ".csv", anything else tab-separated.
enum class GlossaryFormat {
    Tbx,
    Csv,
    Tsv,
};
GlossaryFormat GlossaryFormatOf(const QString& path);

// Files with no languages of their own (CSV, TSV) give their terms `languages`; a TBX file takes
// `languages.Source`, when given, as the language its terms are translated from.
GlossaryRead ReadGlossary(QIODevice& device, GlossaryFormat format, const LanguagePair& languages);
void WriteGlossary(QIODevice& device, GlossaryFormat format, const GlossaryTerms& terms);

// The same on a file; the error names the file.
GlossaryRead ReadGlossaryFile(const QString& path, const LanguagePair& languages);
