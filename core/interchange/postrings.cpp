/*
 * Converts between texts and the quoted strings of PO files, using C escapes. QuotedPoString
 * writes the named escapes from the shared table and other control characters as three octal
 * digits. UnquotedPoString reverses that, also takes hex escapes, and rejects anything it cannot
 * read.
 */
#include "postrings.h"

#include <algorithm>
#include <cctype>

namespace {

// The escapes of C that PO files use, with the characters they stand for.
constexpr std::pair<char16_t, char16_t> NamedEscapes[]
    = { { u'n', u'\n' }, { u't', u'\t' }, { u'r', u'\r' }, { u'a', u'\a' }, { u'b', u'\b' },
          { u'f', u'\f' }, { u'v', u'\v' }, { u'\\', u'\\' }, { u'"', u'"' } };

bool IsOctalDigit(QChar c)
{
    return c >= u'0' && c <= u'7';
}

// The escape at `at` (just past the backslash) as the character it stands for; `at` moves past
// it.
std::optional<QChar> Unescaped(QStringView text, qsizetype& at)
{
    if (at >= text.size())
        return std::nullopt;
    const QChar c = text.at(at);
    // Named escapes are tried first, so "\n" is a newline and not a numeric code.
    for (const auto& [name, character] : NamedEscapes) {
        if (c == name) {
            ++at;
            return QChar(character);
        }
    }
    int code = 0;
    const bool hex = c == u'x';
    const qsizetype start = hex ? at + 1 : at;
    qsizetype end = start;
    // Up to three octal digits or, after "x", two hex digits: "\101" and "\x41" both give 65.
    while (end < text.size() && end - start < (hex ? 2 : 3)
        && (hex ? isxdigit(text.at(end).unicode()) != 0 : IsOctalDigit(text.at(end)))) {
        code = code * (hex ? 16 : 8) + text.sliced(end, 1).toInt(nullptr, 16);
        ++end;
    }
    // No digit, as in a lone "\x" or "\q", is no escape.
    if (end == start)
        return std::nullopt;
    at = end;
    return QChar(code);
}

} // namespace

QString QuotedPoString(QStringView text)
{
    QString quoted(u'"');
    for (const QChar c : text) {
        const auto named = std::find_if(std::begin(NamedEscapes), std::end(NamedEscapes),
            [c](const auto& escape) { return escape.second == c.unicode(); });
        // Named escapes first; other control characters take three octal digits, so 0x01 becomes
        // "\001" and 0x7F "\177".
        if (named != std::end(NamedEscapes))
            quoted += u'\\' + QChar(named->first);
        else if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            quoted += QStringLiteral("\\%1").arg(c.unicode(), 3, 8, QChar(u'0'));
        else
            quoted += c;
    }
    return quoted + u'"';
}

std::optional<QString> UnquotedPoString(QStringView quoted)
{
    quoted = quoted.trimmed();
    if (quoted.size() < 2 || quoted.front() != u'"' || quoted.back() != u'"')
        return std::nullopt;
    const QStringView inside = quoted.sliced(1, quoted.size() - 2);
    QString text;
    for (qsizetype at = 0; at < inside.size();) {
        const QChar c = inside.at(at++);
        // A bare quotation mark inside means the string closed early, as in "a" b".
        if (c == u'"')
            return std::nullopt;
        if (c != u'\\') {
            text += c;
            continue;
        }
        const std::optional<QChar> escaped = Unescaped(inside, at);
        if (!escaped)
            return std::nullopt;
        text += *escaped;
    }
    return text;
}
