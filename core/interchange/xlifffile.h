#pragma once

#include "translationunit.h"

#include <QByteArray>

// Who the note with the previous original's text is from.
inline const QLatin1String PreviousOriginalNote("previous original");

// An XLIFF 1.2 document with one <file> for the pair: a <trans-unit> per unit with the unit's id
// as `id` and `resname`, <source>, <target state="…">, and a <note> for the notes and one for the
// previous original. Translated units are marked approved.
QByteArray WriteXliff(const TranslationDocument& document);

// The ids of units whose text XML cannot carry (control characters other than tab).
QStringList UnitsXmlCannotCarry(const TranslationDocument& document);

// The <trans-unit>s of an XLIFF 1.1 or 1.2 document, by `resname`, else `id`. A document type
// declaration is refused, so no entity of the file's own is ever expanded.
DocumentRead ReadXliff(const QByteArray& bytes);
