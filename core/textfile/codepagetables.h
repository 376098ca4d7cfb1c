#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>
#include <vector>

// Tables that prove a legacy code page reads a file exactly without encoding the whole text
// again: each character's bytes are tried once against the converter, and a file is then checked
// by looking its bytes up.

// A code page of one byte a character: the character of each byte, and whether the byte comes
// back as itself.
class SingleByteCodePage {
public:
    // None for a code page that is not one of these.
    static const SingleByteCodePage* Of(const QByteArray& encoding);

    // The bytes read through the table, or nothing when any of them does not come back as itself.
    std::optional<QString> DecodeExactly(QByteArrayView bytes) const;

private:
    std::array<char16_t, 256> m_characters {};
    std::array<bool, 256> m_inexact {};
};

// A code page of one or two bytes a character, read without state: Shift_JIS, GBK, Big5,
// windows-949. What makes a byte the first of two is the converter's own table; what a character
// reads as, and whether it gives its bytes back, is learnt from the converter the first time a
// file holds it.
class DoubleByteCodePage {
public:
    // None for a code page that is not one of these.
    static DoubleByteCodePage* Of(const QByteArray& encoding);

    // The bytes read through the table (or through the converter when a character's text is
    // longer than its bytes), or nothing when any character does not decode without an error to
    // text that encodes to the very same bytes.
    std::optional<QString> DecodeExactly(QByteArrayView bytes);

private:
    enum Known : quint8 {
        Unknown,
        Exact,
        Inexact
    };
    struct Character {
        Known known = Unknown;
        // 0 for exact text longer than the character's bytes, which the table does not hold.
        quint8 length = 0;
        std::array<char16_t, 2> text {};
    };

    explicit DoubleByteCodePage(const QByteArray& encoding, const std::array<bool, 256>& leads);
    const Character& Learnt(size_t key, QByteArrayView bytes);

    std::array<bool, 256> m_leads {};
    // Every byte below 0x80 is a character of its own that reads as itself and comes back as
    // itself.
    bool m_asciiIsItself = false;
    // By the character's bytes: one byte as itself, two as the first times 256 plus the second.
    std::vector<Character> m_characters;
    QByteArray m_encoding;
};
