#pragma once

#include <QString>
#include <optional>

// A text as a quoted PO string: "\"", "\\" and control characters escaped as C writes them.
QString QuotedPoString(QStringView text);

// The text of a quoted PO string, or nothing when it is not one: a missing quotation mark, an
// unknown escape, or characters after the closing mark.
std::optional<QString> UnquotedPoString(QStringView quoted);
