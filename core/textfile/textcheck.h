#pragma once

#include <QByteArray>
#include <QStringList>
#include <optional>

// Why bytes read as `lines` in `encoding` are no language file at all (an executable, an archive,
// zeros), or nothing when they are text: NUL bytes outside UTF-16, or control characters that
// language files never hold. A file that starts with a UTF-16 byte order mark is text however
// broken.
std::optional<QString> WhyNotText(
    const QByteArray& bytes, const QStringList& lines, const QByteArray& encoding);
// Whether the text holds a control character that language files never hold: a quick test that
// spares nearly every file the line-by-line search for one.
bool HoldsNeverInText(QStringView text);
