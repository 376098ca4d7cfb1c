#pragma once

#include "glossaryfile.h"

// TBX as terminology tools exchange it: the 2008 form (martif, termEntry, langSet, tig or ntig)
// and the 2019 names of the same (tbx, conceptEntry, langSec, termSec). Each entry gives a term
// for each term of its other languages; a term whose status is deprecated or superseded is a
// forbidden translation, a term the same as the original a name to keep.
GlossaryRead ReadTbx(QIODevice& device, const QString& sourceLanguage);
// The 2008 form, an entry for each term of the original.
void WriteTbx(QIODevice& device, const GlossaryTerms& terms);
