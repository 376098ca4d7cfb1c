/*
 * Turns encoding names from three sources into names the string converters accept: a charset
 * uchardet guesses, a Windows or DOS code page number, and a declaration found in a file's first
 * lines. Each path ends in IsKnownEncoding, so an empty result means there is no converter to use.
 * Declarations must also pass KeepsAscii, since the head of the file is searched as Latin-1 text.
 * AvailableEncodings builds the list of encodings the ICU library offers, under the names these
 * functions return.
 */
#include "encodingnames.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <unicode/ucnv.h>

namespace {

// `uchardet` is upper case, as DecoderForDetected compares it; an empty `decoder` makes that
// function return an empty name.
struct Detected {
    const char* uchardet;
    const char* decoder;
};

// Every charset uchardet returns. Where no converter has the charset, the nearest one with an
// exact mapping stands in: ISO-8859-16 keeps the Romanian letters of ISO-8859-2 at the same
// places, VISCII is Vietnamese like windows-1258. Korean comes as UHC or EUC-KR; windows-949
// covers both.
constexpr Detected DetectedCharsets[] = {
    { "ASCII", "" },
    { "UTF-8", "" },
    { "UTF-16BE", "" },
    { "UTF-16LE", "" },
    { "UTF-32BE", "UTF-32BE" },
    { "UTF-32LE", "UTF-32LE" },
    { "X-ISO-10646-UCS-4-3412", "" },
    { "X-ISO-10646-UCS-4-2143", "" },
    { "ISO-8859-1", "windows-1252" },
    { "ISO-8859-2", "ISO-8859-2" },
    { "ISO-8859-3", "ISO-8859-3" },
    { "ISO-8859-4", "ISO-8859-4" },
    { "ISO-8859-5", "ISO-8859-5" },
    { "ISO-8859-6", "ISO-8859-6" },
    { "ISO-8859-7", "ISO-8859-7" },
    { "ISO-8859-8", "ISO-8859-8" },
    { "ISO-8859-9", "ISO-8859-9" },
    { "ISO-8859-10", "ISO-8859-10" },
    { "ISO-8859-11", "ISO-8859-11" },
    { "ISO-8859-13", "ISO-8859-13" },
    { "ISO-8859-15", "ISO-8859-15" },
    { "ISO-8859-16", "ISO-8859-2" },
    { "WINDOWS-1250", "windows-1250" },
    { "WINDOWS-1251", "windows-1251" },
    { "WINDOWS-1252", "windows-1252" },
    { "WINDOWS-1253", "windows-1253" },
    { "WINDOWS-1254", "windows-1254" },
    { "WINDOWS-1255", "windows-1255" },
    { "WINDOWS-1256", "windows-1256" },
    { "WINDOWS-1257", "windows-1257" },
    { "WINDOWS-1258", "windows-1258" },
    { "IBM852", "IBM852" },
    { "IBM855", "IBM855" },
    { "IBM865", "IBM865" },
    { "IBM866", "IBM866" },
    { "MAC-CENTRALEUROPE", "x-mac-centraleurope" },
    { "MAC-CYRILLIC", "x-mac-cyrillic" },
    { "KOI8-R", "KOI8-R" },
    { "TIS-620", "TIS-620" },
    { "VISCII", "windows-1258" },
    { "BIG5", "Big5" },
    { "EUC-TW", "EUC-TW" },
    { "GB18030", "GB18030" },
    { "HZ-GB-2312", "HZ-GB-2312" },
    { "ISO-2022-CN", "ISO-2022-CN" },
    { "ISO-2022-JP", "ISO-2022-JP" },
    { "ISO-2022-KR", "ISO-2022-KR" },
    { "EUC-JP", "EUC-JP" },
    { "EUC-KR", "windows-949" },
    { "UHC", "windows-949" },
    { "SHIFT_JIS", "Shift_JIS" },
    { "GEORGIAN-ACADEMY", "" },
    { "GEORGIAN-PS", "" },
};

// The first lines are where files declare their encoding; nothing further is read.
constexpr int DeclarationLines = 64;
// Caps the head even when the first 64 lines are longer than this.
constexpr qsizetype DeclarationBytes = 8 * 1024;

QByteArray Head(const QByteArray& bytes)
{
    // `end` moves past each newline in turn. For "a\nb" the first search gives 1, so `end` becomes
    // 2. The second search finds no newline and gives -1, so the loop stops and the whole file is
    // taken. A file that ends in a newline stops the loop with `end` equal to its size.
    qsizetype end = 0;
    for (int line = 0; line < DeclarationLines && end >= 0 && end < bytes.size(); ++line) {
        end = bytes.indexOf('\n', end);
        if (end >= 0)
            ++end;
    }
    if (end < 0)
        end = bytes.size();
    return bytes.left(qMin(end, DeclarationBytes));
}

// A declaration is read as ASCII, so it can only name an encoding that keeps ASCII as it is.
QByteArray EncodingOfName(const QString& name)
{
    // A bare number such as "1251" is a code page and goes through EncodingOfCodePage. Any other
    // name, "cp1251" for one, is tried just as it is written.
    bool number = false;
    const int codePage = name.toInt(&number);
    const QByteArray encoding = number ? EncodingOfCodePage(codePage) : name.toLatin1();
    return IsKnownEncoding(encoding) && KeepsAscii(encoding) ? encoding : QByteArray();
}

} // namespace

QByteArray DecoderForDetected(const QByteArray& detected)
{
    // The table is matched in upper case. A name the table lacks passes through unchanged, in its
    // own case, only when a converter knows it.
    const QByteArray name = detected.toUpper();
    for (const Detected& charset : DetectedCharsets) {
        if (name == charset.uchardet)
            return charset.decoder;
    }
    return IsKnownEncoding(detected) ? detected : QByteArray();
}

QByteArray EncodingOfCodePage(int codePage)
{
    switch (codePage) {
    case 932:
        return QByteArrayLiteral("Shift_JIS");
    case 936:
        return QByteArrayLiteral("GBK");
    case 950:
        return QByteArrayLiteral("Big5");
    case 20866:
        return QByteArrayLiteral("KOI8-R");
    case 21866:
        return QByteArrayLiteral("KOI8-U");
    case 65001:
        return QByteArrayLiteral("UTF-8");
    default:
        break;
    }
    // The ISO-8859 code pages are numbered in order: 28595 gives ISO-8859-5.
    if (codePage >= 28591 && codePage <= 28605)
        return "ISO-8859-" + QByteArray::number(codePage - 28590);
    // Rejected here, before a name such as "windows-0" is built from them.
    if (codePage <= 0)
        return {};
    // The windows- name is tried before the IBM one, and the first that a converter knows wins:
    // for 1251 that is windows-1251, and for a DOS page such as 866 it is IBM866 when no
    // windows-866 is known.
    for (const char* prefix : { "windows-", "IBM" }) {
        const QByteArray name = prefix + QByteArray::number(codePage);
        if (IsKnownEncoding(name))
            return name;
    }
    return {};
}

QByteArray DeclaredEncoding(const QByteArray& bytes)
{
    // Installer language files: LanguageCodePage=1250. Settings: charset=, encoding=, codepage=.
    // Emacs: -*- coding: cp1251 -*-. Vim: a modeline's fileencoding= or fenc=, scriptencoding.
    static const QRegularExpression declaration(
        QStringLiteral(
            R"((?:^[ \t]*(?:[;#]+[ \t]*)?(?:LanguageCodePage|CodePage|Charset|Encoding)[ \t]*[=:][ \t]*"?)"
            R"(|\bcoding[ \t]*[:=][ \t]*|\b(?:fileencoding|fenc)=|^[ \t]*scriptencoding[ \t]+))"
            R"(([A-Za-z0-9][A-Za-z0-9_.:-]*))"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
    // Latin-1 maps every byte to one character, so the ASCII of a declaration survives whatever
    // the file's real encoding is.
    const QString head = QString::fromLatin1(Head(bytes));
    QRegularExpressionMatchIterator matches = declaration.globalMatch(head);
    while (matches.hasNext()) {
        // Matches are tried in order. A declaration that names an unknown encoding, or one that
        // does not keep ASCII, is skipped, so a later valid one can still win.
        const QByteArray encoding = EncodingOfName(matches.next().captured(1));
        if (!encoding.isEmpty())
            return encoding;
    }
    return {};
}

bool KeepsAscii(const QByteArray& encoding)
{
    // The three characters a declaration is made of must come out as the very same three bytes.
    // UTF-16, which writes two bytes for each character, fails this test.
    QStringEncoder encoder(encoding.constData(), QStringConverter::Flag::Stateless);
    return encoder.isValid() && QByteArray(encoder.encode(u"k=v")) == "k=v";
}

bool IsKnownEncoding(const QByteArray& name)
{
    // An empty name is rejected before any decoder is built.
    return !name.isEmpty() && QStringDecoder(name.constData()).isValid();
}

QList<QByteArray> AvailableEncodings()
{
    QList<QByteArray> names;
    const int32_t count = ucnv_countAvailable();
    for (int32_t i = 0; i < count; ++i) {
        const char* converter = ucnv_getAvailableName(i);
        QByteArray name;
        UErrorCode error = U_ZERO_ERROR;
        // ICU's own Windows converters are best known by their Windows names (windows-949).
        const uint16_t aliases = QByteArray(converter).startsWith("windows-")
            ? ucnv_countAliases(converter, &error)
            : 0;
        // Takes the first alias made of "windows-" and a positive number. `mid(8)` strips the
        // prefix, and an alias whose rest is not a number gives 0 and is passed over.
        for (uint16_t a = 0; a < aliases && name.isEmpty() && U_SUCCESS(error); ++a) {
            const QByteArray alias = ucnv_getAlias(converter, a, &error);
            if (alias.startsWith("windows-") && alias.mid(8).toInt() > 0)
                name = alias;
        }
        for (const char* standard : { "MIME", "IANA" }) {
            // ICU calls do nothing when they are handed a failed code, so the code is reset before
            // each standard is looked up.
            error = U_ZERO_ERROR;
            const char* standardName = ucnv_getStandardName(converter, standard, &error);
            if (name.isEmpty() && U_SUCCESS(error) && standardName)
                name = standardName;
        }
        // A converter with no Windows alias, no MIME name and no IANA name keeps its own ICU name.
        if (name.isEmpty())
            name = converter;
        // Several converters can end up with the same name; the first one to reach it is kept.
        if (IsKnownEncoding(name) && !names.contains(name))
            names.append(name);
    }
    // Sorted without regard to case, so names that differ only in case sit next to each other.
    std::sort(names.begin(), names.end(), [](const QByteArray& a, const QByteArray& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return names;
}
