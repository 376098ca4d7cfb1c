#include "textcheck.h"

#include <QCoreApplication>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

// Tab, line ends, form feed and vertical tab, the old end-of-file mark and escape do turn up in
// language files; the other C0 controls only in binary data.
bool NeverInText(char16_t c)
{
    constexpr quint32 allowed = (1u << 9) | (1u << 10) | (1u << 11) | (1u << 12) | (1u << 13)
        | (1u << 0x1A) | (1u << 0x1B);
    return c < 0x20 && !(allowed & (1u << c));
}

qsizetype NextControl(QStringView text, qsizetype from)
{
    const char16_t* characters = text.utf16();
    const qsizetype size = text.size();
    qsizetype i = from;
#ifdef __SSE2__
    // Eight characters at a time: a character below U+0020 is one that saturating subtraction of
    // 0x1F leaves zero.
    const __m128i below = _mm_set1_epi16(0x1F);
    const __m128i zero = _mm_setzero_si128();
    for (; i + 8 <= size; i += 8) {
        const __m128i eight = _mm_loadu_si128(reinterpret_cast<const __m128i*>(characters + i));
        const int found = _mm_movemask_epi8(_mm_cmpeq_epi16(_mm_subs_epu16(eight, below), zero));
        if (found != 0)
            return i + qCountTrailingZeroBits(uint(found)) / 2;
    }
#endif
    for (; i < size; ++i) {
        if (characters[i] < 0x20)
            return i;
    }
    return size;
}

namespace {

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
