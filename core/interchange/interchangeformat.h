#pragma once

#include "translationunit.h"

#include <QDateTime>
#include <optional>

enum class InterchangeFormat {
    Xliff,
    Po,
};

// The format a name says: "xliff" or "po".
std::optional<InterchangeFormat> FormatNamed(QStringView name);
// The format a file's suffix says: ".xlf" or ".xliff", ".po" or ".pot".
std::optional<InterchangeFormat> FormatOfPath(const QString& path);
// The suffix a file of the format gets: ".xlf" or ".po".
QString FormatSuffix(InterchangeFormat format);

// The document's units that the format cannot carry: control characters other than tab in XML.
QStringList UnitsFormatCannotCarry(const TranslationDocument& document, InterchangeFormat format);
// Takes those units out of the document, so that the rest can be written; gives their ids.
QStringList LeaveOutUncarried(TranslationDocument& document, InterchangeFormat format);
QByteArray WriteDocument(
    const TranslationDocument& document, InterchangeFormat format, const QDateTime& written);
DocumentRead ReadDocument(const QByteArray& bytes, InterchangeFormat format);
