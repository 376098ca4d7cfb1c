#include "encodability.h"

#include "escapedutf8.h"
#include "exactcodec.h"

namespace {

// Every value of a loaded file is tested, so both tests run without an early exit: the compiler
// then looks at many characters a step.
bool HoldsSurrogate(QStringView text)
{
    const char16_t* units = text.utf16();
    unsigned found = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        found |= (units[i] & 0xF800u) == 0xD800u;
    return found != 0;
}

bool IsAscii(QStringView text)
{
    const char16_t* units = text.utf16();
    unsigned bits = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        bits |= units[i];
    return bits < 0x80;
}

} // namespace

Encodability::Encodability(const QByteArray& encoding)
    : m_encoding(encoding)
    , m_unicode(IsUnicode(encoding))
    , m_utf8(IsUtf8(encoding))
    , m_encoder(encoding.constData(), QStringConverter::Flag::Stateless)
    , m_decoder(encoding.constData(), QStringConverter::Flag::Stateless)
{
}

bool Encodability::Stores(QStringView text)
{
    if (m_unicode) {
        // UTF-16 stores anything; UTF-8 all but lone surrogates, which it keeps only as the
        // escapes of bytes it read. Most lines hold no surrogate at all.
        if (!m_utf8 || !HoldsSurrogate(text))
            return true;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
                ++i;
            else if (c.isSurrogate() && !IsByteEscape(text, i))
                return false;
        }
        return true;
    }
    // ASCII is the same in every code page a language file comes in.
    if (IsAscii(text))
        return true;
    const QByteArray bytes = m_encoder.encode(text);
    if (!m_encoder.hasError() && ReadsBackAs(m_decoder, bytes, text))
        return true;
    // A converter keeps its error; only new ones tell about the next text.
    m_encoder = QStringEncoder(m_encoding.constData(), QStringConverter::Flag::Stateless);
    m_decoder = QStringDecoder(m_encoding.constData(), QStringConverter::Flag::Stateless);
    return false;
}

std::optional<QString> Encodability::FirstUnstorable(QStringView text)
{
    if (Stores(text))
        return std::nullopt;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QStringView character = text.sliced(i, length);
        if (!Stores(character))
            return character.toString();
        i += length - 1;
    }
    return text.toString();
}
