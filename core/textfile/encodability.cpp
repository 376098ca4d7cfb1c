#include "encodability.h"

#include "escapedutf8.h"
#include "exactcodec.h"

#include <algorithm>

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
        if (!m_utf8
            || std::none_of(text.begin(), text.end(), [](QChar c) { return c.isSurrogate(); }))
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
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; }))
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
