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
// Whether the character is a control character that language files never hold.
bool NeverInText(char16_t c);
// Where the next control character (below U+0020: line ends, tabs, and those NeverInText) stands
// in the text from `from` on; the text's size when there is none. Language files hold few
// besides their line ends, so one search finds the line ends and tells whether a line holds
// another.
qsizetype NextControl(QStringView text, qsizetype from);
