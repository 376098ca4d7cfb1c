/*
 * Maps a Windows language identifier written as text to a Language. ParseId reads the text as
 * hexadecimal or decimal. The full id is then looked up among the variants, and failing that, its
 * low ten bits among the primary languages. The code found goes through LanguageFromCode, so a
 * code Qt does not know still gives an unknown language.
 */
#include "windowslanguageid.h"

namespace {

// Windows language identifiers: the low 10 bits name the language, the high 6 a variant of it.
struct IdCode {
    quint16 Id;
    const char* Code;
};
// Each id appears once; an id missing from the table gives an unknown language.
constexpr IdCode PrimaryLanguages[] = {
    { 0x01, "ar" },
    { 0x02, "bg" },
    { 0x03, "ca" },
    { 0x04, "zh_CN" },
    { 0x05, "cs" },
    { 0x06, "da" },
    { 0x07, "de" },
    { 0x08, "el" },
    { 0x09, "en" },
    { 0x0a, "es" },
    { 0x0b, "fi" },
    { 0x0c, "fr" },
    { 0x0d, "he" },
    { 0x0e, "hu" },
    { 0x0f, "is" },
    { 0x10, "it" },
    { 0x11, "ja" },
    { 0x12, "ko" },
    { 0x13, "nl" },
    { 0x14, "nb" },
    { 0x15, "pl" },
    { 0x16, "pt_BR" },
    { 0x17, "rm" },
    { 0x18, "ro" },
    { 0x19, "ru" },
    { 0x1a, "hr" },
    { 0x1b, "sk" },
    { 0x1c, "sq" },
    { 0x1d, "sv" },
    { 0x1e, "th" },
    { 0x1f, "tr" },
    { 0x20, "ur" },
    { 0x21, "id" },
    { 0x22, "uk" },
    { 0x23, "be" },
    { 0x24, "sl" },
    { 0x25, "et" },
    { 0x26, "lv" },
    { 0x27, "lt" },
    { 0x28, "tg" },
    { 0x29, "fa" },
    { 0x2a, "vi" },
    { 0x2b, "hy" },
    { 0x2c, "az" },
    { 0x2d, "eu" },
    { 0x2f, "mk" },
    { 0x36, "af" },
    { 0x37, "ka" },
    { 0x38, "fo" },
    { 0x39, "hi" },
    { 0x3a, "mt" },
    { 0x3c, "ga" },
    { 0x3e, "ms" },
    { 0x3f, "kk" },
    { 0x40, "ky" },
    { 0x41, "sw" },
    { 0x42, "tk" },
    { 0x43, "uz" },
    { 0x44, "tt" },
    { 0x45, "bn" },
    { 0x46, "pa" },
    { 0x47, "gu" },
    { 0x49, "ta" },
    { 0x4a, "te" },
    { 0x4b, "kn" },
    { 0x4c, "ml" },
    { 0x4e, "mr" },
    { 0x50, "mn" },
    { 0x52, "cy" },
    { 0x53, "km" },
    { 0x54, "lo" },
    { 0x56, "gl" },
    { 0x5b, "si" },
    { 0x5e, "am" },
    { 0x61, "ne" },
    { 0x62, "fy" },
    { 0x63, "ps" },
    { 0x64, "fil" },
    { 0x6e, "lb" },
    { 0x7e, "br" },
    { 0x80, "ug" },
    { 0x82, "oc" },
    { 0x83, "co" },
    { 0x92, "ckb" },
};

// Variants whose spelling differs from the language's first one.
constexpr IdCode LanguageVariants[] = {
    { 0x0404, "zh_TW" },
    { 0x0c04, "zh_HK" },
    { 0x0809, "en_GB" },
    { 0x0c09, "en_AU" },
    { 0x1009, "en_CA" },
    { 0x0c0c, "fr_CA" },
    { 0x100c, "fr_CH" },
    { 0x0807, "de_CH" },
    { 0x0c07, "de_AT" },
    { 0x0816, "pt_PT" },
    { 0x0814, "nn" },
    { 0x081a, "sr_Latn" },
    { 0x0c1a, "sr_Cyrl" },
    { 0x141a, "bs" },
    { 0x0813, "nl_BE" },
    { 0x080a, "es_MX" },
};

// "$0407" and "0x0407" are hexadecimal, as Inno Setup and NSIS write them; digits alone are
// decimal, as in resource scripts.
int ParseId(QStringView text)
{
    // "$0407", "0x0407" and "1031" all give 1031.
    bool ok = false;
    int id = -1;
    if (text.startsWith(QLatin1Char('$')))
        id = text.mid(1).toInt(&ok, 16);
    else if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        id = text.mid(2).toInt(&ok, 16);
    else
        id = text.toInt(&ok, 10);
    // Unparsable text, zero and values beyond 16 bits all give -1.
    return ok && id > 0 && id <= 0xffff ? id : -1;
}

} // namespace

Language LanguageFromWindowsId(QStringView text)
{
    // Blanks around the text are allowed: " $0407 " reads as 1031.
    const int id = ParseId(text.trimmed());
    if (id < 0)
        return {};
    // The variants come first, so 0x0809 gives en_GB rather than the en its low bits would give.
    for (const IdCode& variant : LanguageVariants)
        if (variant.Id == id)
            return LanguageFromCode(QString::fromLatin1(variant.Code));
    for (const IdCode& primary : PrimaryLanguages)
        if (primary.Id == (id & 0x3ff))
            return LanguageFromCode(QString::fromLatin1(primary.Code));
    return {};
}
