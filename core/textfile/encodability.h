#pragma once

#include <QByteArray>
#include <QStringDecoder>
#include <QStringEncoder>
#include <optional>

// Tells the first character of a text that an encoding cannot store, one text at a time: the
// converters are made once for all the lines of a file.
class Encodability {
public:
    explicit Encodability(const QByteArray& encoding);

    const QByteArray& Encoding() const { return m_encoding; }
    // The first character (a surrogate pair counts as one) that does not come back the same
    // after encoding and decoding, or nothing when the whole text does.
    std::optional<QString> FirstUnstorable(QStringView text);

private:
    bool Stores(QStringView text);

    QByteArray m_encoding;
    bool m_unicode = false;
    bool m_utf8 = false;
    QStringEncoder m_encoder;
    QStringDecoder m_decoder;
};
