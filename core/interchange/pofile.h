#pragma once

#include "translationunit.h"

#include <QByteArray>
#include <QDateTime>

// A gettext PO file in UTF-8: a header with the languages, then per unit its notes as `#.`, a
// changed original as `#, fuzzy` and `#| msgid`, `msgctxt` the unit's id, `msgid` the source and
// `msgstr` the target (empty when it needs translation). `revised` is the header's revision date.
QByteArray WritePo(const TranslationDocument& document, const QDateTime& revised);

// The units of a PO file by their `msgctxt`; the header and obsolete (`#~`) entries are no units.
DocumentRead ReadPo(const QByteArray& bytes);
