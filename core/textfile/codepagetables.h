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
// gives back is learnt from the converter the first time a file holds it.
class DoubleByteCodePage {
public:
    // None for a code page that is not one of these.
    static DoubleByteCodePage* Of(const QByteArray& encoding);

    // Whether the bytes decode without an error to text that encodes to the very same bytes.
    bool GivesBack(QByteArrayView bytes);

private:
    enum Known : quint8 {
        Unknown,
        Exact,
        Inexact
    };

    explicit DoubleByteCodePage(const QByteArray& encoding, const std::array<bool, 256>& leads);
    bool CharacterGivesBack(QByteArrayView character);

    std::array<bool, 256> m_leads {};
    // Every byte below 0x80 is a character of its own that comes back as itself.
    bool m_asciiGivesBack = false;
    // By the character's bytes: one byte as itself, two as the first times 256 plus the second.
    std::vector<Known> m_known;
    QByteArray m_encoding;
};
