#pragma once

#include "glossaryfile.h"

// Glossaries as tables, a term a row: tab-separated (term, translation, note, and a kind where
// it is not "preferred"), its header row optional, or CSV as spreadsheets write it, with a
// header row that names the columns ("source", "target", "note", "kind", or the languages'
// codes).
GlossaryRead ReadTsv(QIODevice& device, const LanguagePair& languages);
GlossaryRead ReadCsv(QIODevice& device, const LanguagePair& languages);
void WriteTsv(QIODevice& device, const GlossaryTerms& terms);
void WriteCsv(QIODevice& device, const GlossaryTerms& terms);
