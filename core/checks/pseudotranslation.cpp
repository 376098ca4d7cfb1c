/*
 * Pseudo-translates one value. The blanks at both ends and the closing sentence marks are cut off
 * and kept. The rest is bracketed, padded with blanks and has its letters swapped for accented
 * forms that the file's encoding can store. FindMarkup, run in the dialect of the options, marks
 * the spans whose characters are copied unchanged, so placeholders, escapes and access keys come
 * through the swap as written.
 */
#include "pseudotranslation.h"

#include "markup.h"

namespace {

// Accented forms of each ASCII letter, the most striking first; the first one the encoding
// stores is taken.
QStringView AccentsOf(QChar letter)
{
    static const QStringView upper[26] = { u"ÅÀ", u"ƁB", u"ĈÇ", u"ĐÐ", u"ÉÈ", u"ƑF", u"ĜĞ", u"ĤH",
        u"ÎÍ", u"ĴJ", u"ĶK", u"ĹL", u"ṀM", u"ÑŃ", u"ÖÓ", u"ṔÞ", u"ǪQ", u"ŔR", u"ŜŠ", u"ŢT", u"ÛÜ",
        u"ṼV", u"ŴẀ", u"ẊX", u"ÝŸ", u"ŽŹ" };
    static const QStringView lower[26] = { u"àá", u"ƀb", u"ĉç", u"đð", u"éè", u"ƒf", u"ĝğ", u"ĥh",
        u"îí", u"ĵj", u"ķk", u"ļl", u"ṁm", u"ñń", u"öó", u"ṕþ", u"ǫq", u"ŕr", u"śš", u"ţt", u"ûü",
        u"ṽv", u"ŵẁ", u"ẋx", u"ýÿ", u"žź" };
    // Indexed by the offset from 'A' or 'a', so 'C' takes row 2. Any other character, a digit or a
    // non-ASCII letter, gets an empty view and stays as it is.
    if (letter >= u'A' && letter <= u'Z')
        return upper[letter.unicode() - u'A'];
    if (letter >= u'a' && letter <= u'z')
        return lower[letter.unicode() - u'a'];
    return {};
}

QChar Accented(QChar letter, const PseudoOptions& options)
{
    // The forms are tried in table order. When Stores refuses every one, the plain letter is kept.
    for (QChar accented : AccentsOf(letter)) {
        if (options.Stores(accented))
            return accented;
    }
    return letter;
}

QString AccentedText(QStringView text, const PseudoOptions& options)
{
    QString accented;
    accented.reserve(text.size());
    // Tokens come sorted by start. The characters in each gap before a token are accented, and the
    // token itself is copied whole.
    const QList<MarkupToken> tokens = FindMarkup(text, options.Dialect);
    qsizetype next = 0;
    for (const MarkupToken& token : tokens) {
        for (qsizetype i = next; i < token.Start; ++i)
            accented += Accented(text.at(i), options);
        accented += text.sliced(token.Start, token.Length);
        next = token.Start + token.Length;
    }
    for (qsizetype i = next; i < text.size(); ++i)
        accented += Accented(text.at(i), options);
    return accented;
}

bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// The marks the checks want at a value's end: they stay outside the brackets.
bool ClosesSentence(QChar c)
{
    return QStringView(u".:!?\u2026").contains(c);
}

} // namespace

QString PseudoTranslate(QStringView value, const PseudoOptions& options)
{
    qsizetype start = 0;
    while (start < value.size() && IsBlank(value.at(start)))
        ++start;
    qsizetype end = value.size();
    while (end > start && IsBlank(value.at(end - 1)))
        --end;
    qsizetype closing = end;
    while (closing > start && ClosesSentence(value.at(closing - 1)))
        --closing;
    // An empty value, or one made only of blanks and closing marks, is returned unchanged, without
    // brackets.
    if (closing == start)
        return value.toString();
    const QStringView text = value.sliced(start, closing - start);
    // This rounds up. A 7-character text at 30 percent gives (210 + 99) / 100 = 3 blanks, so any
    // non-empty text with a positive percent gets at least one.
    const qsizetype padding = (text.size() * options.ExpandPercent + 99) / 100;
    QString pseudo = value.first(start).toString();
    pseudo += u'[';
    pseudo += AccentedText(text, options);
    pseudo += QString(padding, u' ');
    pseudo += u']';
    // The slice keeps the closing marks and the trailing blanks after them, in their order.
    pseudo += value.sliced(closing);
    return pseudo;
}
