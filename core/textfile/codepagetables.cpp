#include "codepagetables.h"

#include "exactcodec.h"

#include <QHash>
#include <algorithm>
#include <cstring>
#include <memory>
#include <unicode/ucnv.h>

namespace {

using Converter = std::unique_ptr<UConverter, decltype(&ucnv_close)>;

Converter OpenConverter(const QByteArray& encoding)
{
    UErrorCode error = U_ZERO_ERROR;
    Converter converter(ucnv_open(encoding.constData(), &error), ucnv_close);
    if (U_FAILURE(error))
        converter.reset();
    return converter;
}

// Where the bytes from `from` on stop being ASCII, eight at a time: a legacy file is mostly keys
// and markup.
qsizetype PastAscii(const uchar* data, qsizetype from, qsizetype size)
{
    constexpr quint64 HighBits = 0x8080808080808080;
    qsizetype i = from;
    for (quint64 word = 0; i + 8 <= size; i += 8) {
        memcpy(&word, data + i, 8);
        if (word & HighBits)
            break;
    }
    while (i < size && data[i] < 0x80)
        ++i;
    return i;
}

bool HasLoneSurrogate(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (text.at(i).isSurrogate())
            return true;
    }
    return false;
}

} // namespace

const SingleByteCodePage* SingleByteCodePage::Of(const QByteArray& encoding)
{
    static QHash<QByteArray, std::shared_ptr<const SingleByteCodePage>> pages;
    const auto known = pages.constFind(encoding);
    if (known != pages.constEnd())
        return known->get();
    const Converter converter = OpenConverter(encoding);
    std::shared_ptr<SingleByteCodePage> page;
    if (converter && ucnv_getMaxCharSize(converter.get()) == 1
        && ucnv_getMinCharSize(converter.get()) == 1) {
        page = std::make_shared<SingleByteCodePage>();
        for (int byte = 0; byte < 256; ++byte) {
            const QByteArray one(1, char(byte));
            const std::optional<QString> character = DecodeStrictly(one, encoding);
            const std::optional<QByteArray> again
                = character ? EncodeText(*character, encoding, false) : std::nullopt;
            const bool exact = character && character->size() == 1 && again == one;
            page->m_inexact[size_t(byte)] = !exact;
            page->m_characters[size_t(byte)] = exact ? character->at(0).unicode() : u'\0';
        }
    }
    pages.insert(encoding, page);
    return page.get();
}

std::optional<QString> SingleByteCodePage::DecodeExactly(QByteArrayView bytes) const
{
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    // Without a branch per byte: a file's worth of bytes goes through this loop.
    bool inexact = false;
    for (const char byte : bytes) {
        *out++ = m_characters[uchar(byte)];
        inexact |= m_inexact[uchar(byte)];
    }
    if (inexact)
        return std::nullopt;
    return text;
}

DoubleByteCodePage::DoubleByteCodePage(
    const QByteArray& encoding, const std::array<bool, 256>& leads)
    : m_leads(leads)
    , m_characters(256 * 256 + 256)
    , m_encoding(encoding)
{
    m_asciiIsItself = true;
    for (int byte = 0; byte < 0x80 && m_asciiIsItself; ++byte) {
        const char one = char(byte);
        const Character& character = Learnt(256 * 256 + byte, QByteArrayView(&one, 1));
        m_asciiIsItself = !m_leads[size_t(byte)] && character.known == Exact
            && character.length == 1 && character.text[0] == char16_t(byte);
    }
}

DoubleByteCodePage* DoubleByteCodePage::Of(const QByteArray& encoding)
{
    static QHash<QByteArray, std::shared_ptr<DoubleByteCodePage>> pages;
    const auto known = pages.constFind(encoding);
    if (known != pages.constEnd())
        return known->get();
    const Converter converter = OpenConverter(encoding);
    std::shared_ptr<DoubleByteCodePage> page;
    // Stateful code pages (shifting in and out of two bytes) and longer characters are left to
    // the slow proof.
    const UConverterType type
        = converter ? ucnv_getType(converter.get()) : UCNV_UNSUPPORTED_CONVERTER;
    if ((type == UCNV_MBCS || type == UCNV_DBCS) && ucnv_getMaxCharSize(converter.get()) == 2) {
        UBool starters[256] = {};
        UErrorCode error = U_ZERO_ERROR;
        ucnv_getStarters(converter.get(), starters, &error);
        std::array<bool, 256> leads {};
        for (int byte = 0; byte < 256; ++byte)
            leads[size_t(byte)] = starters[byte];
        if (U_SUCCESS(error))
            page.reset(new DoubleByteCodePage(encoding, leads));
    }
    pages.insert(encoding, page);
    return page.get();
}

// Runs of ASCII long enough to pay for copying them at once; shorter ones go through the table
// like any character.
std::optional<QString> DoubleByteCodePage::DecodeExactly(QByteArrayView bytes)
{
    const uchar* data = reinterpret_cast<const uchar*>(bytes.data());
    const qsizetype size = bytes.size();
    const bool* leads = m_leads.data();
    const Character* characters = m_characters.data();
    // A character is never longer in text than in bytes, and each writes two units: one to spare.
    QString text(size + 1, Qt::Uninitialized);
    char16_t* const begin = reinterpret_cast<char16_t*>(text.data());
    char16_t* out = begin;
    bool longer = false;
    for (qsizetype i = 0; i < size;) {
        if (m_asciiIsItself && i + 8 <= size && PastAscii(data, i, i + 8) == i + 8) {
            const qsizetype end = PastAscii(data, i, size);
            out = std::copy(data + i, data + end, out);
            i = end;
            continue;
        }
        const uchar first = data[i];
        const bool lead = leads[first];
        if (lead && i + 1 == size)
            return std::nullopt;
        const size_t key = lead ? size_t(first) * 256 + data[i + 1] : 256 * 256 + first;
        const Character* character = characters + key;
        if (character->length == 0) {
            if (character->known == Unknown)
                character = &Learnt(key, bytes.sliced(i, lead ? 2 : 1));
            if (character->known == Inexact)
                return std::nullopt;
            longer |= character->length == 0;
        }
        out[0] = character->text[0];
        out[1] = character->text[1];
        out += character->length;
        i += lead ? 2 : 1;
    }
    if (longer)
        return DecodeStrictly(bytes, m_encoding);
    text.truncate(out - begin);
    return text;
}

// A surrogate alone would join the next character's in the text, which the converter then
// encodes as one: such a character is not proven here. The converters are new for each
// character: one that met an error does not come back clean from resetState().
const DoubleByteCodePage::Character& DoubleByteCodePage::Learnt(size_t key, QByteArrayView bytes)
{
    Character& character = m_characters[key];
    const std::optional<QString> text = DecodeStrictly(bytes, m_encoding);
    const bool exact = text && !text->isEmpty() && !HasLoneSurrogate(*text)
        && EncodeText(*text, m_encoding, false) == bytes.toByteArray();
    character.known = exact ? Exact : Inexact;
    if (exact && text->size() <= bytes.size()) {
        character.length = quint8(text->size());
        std::copy_n(QStringView(*text).utf16(), text->size(), character.text.begin());
    }
    return character;
}
