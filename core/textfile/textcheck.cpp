#include "textcheck.h"

#include <QCoreApplication>

namespace {

// Tab, line ends, form feed and vertical tab, the old end-of-file mark and escape do turn up in
// language files; the other C0 controls only in binary data.
bool NeverInText(char16_t c)
{
    constexpr quint32 allowed = (1u << 9) | (1u << 10) | (1u << 11) | (1u << 12) | (1u << 13)
        | (1u << 0x1A) | (1u << 0x1B);
    return c < 0x20 && !(allowed & (1u << c));
}

bool StartsAsUtf16(const QByteArray& bytes)
{
    return bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
}

} // namespace

bool HoldsNeverInText(QStringView text)
{
    // The same test as NeverInText in comparisons of 16 bits only, which the compiler turns into
    // a test of many characters at a time.
    const char16_t* characters = text.utf16();
    char16_t holds = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = characters[i];
        holds |= char16_t((c < 0x20) & ((c < 9) | (c > 13)) & (c != 0x1A) & (c != 0x1B));
    }
    return holds != 0;
}

std::optional<QString> WhyNotText(
    const QByteArray& bytes, const QStringList& lines, const QByteArray& encoding)
{
    if (StartsAsUtf16(bytes) && !encoding.startsWith("UTF-16"))
        return std::nullopt;
    for (qsizetype line = 0; line < lines.size(); ++line) {
        if (!HoldsNeverInText(lines.at(line)))
            continue;
        for (const QChar c : lines.at(line)) {
            if (NeverInText(c.unicode())) {
                return QCoreApplication::translate("LanguageFile",
                    "This is not a text file: line %1 holds the control character U+%2.")
                    .arg(line + 1)
                    .arg(QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0'));
            }
        }
    }
    return std::nullopt;
}
