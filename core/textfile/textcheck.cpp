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

std::optional<QString> WhyNotText(
    const QByteArray& bytes, const QStringList& lines, const QByteArray& encoding)
{
    if (StartsAsUtf16(bytes) && !encoding.startsWith("UTF-16"))
        return std::nullopt;
    for (qsizetype line = 0; line < lines.size(); ++line) {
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
