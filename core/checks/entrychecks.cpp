#include "entrychecks.h"

#include "markup.h"

#include <QCoreApplication>
#include <QMap>
#include <QRegularExpression>
#include <algorithm>
#include <array>

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("EntryChecks", text);
}

struct Placeholder {
    QString Text;
    // A printf conversion that takes the next argument: "%s", "%5.2f".
    bool Sequential = false;
    // A printf conversion that names its argument: "%1$s".
    bool Positional = false;
};

struct Placeholders {
    QList<Placeholder> Found;
    QStringList Broken;
};

Placeholders FindPlaceholders(QStringView text, MarkupDialect dialect)
{
    Placeholders placeholders;
    QRegularExpressionMatchIterator matches = PlaceholderPattern(dialect).globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        if (match.hasCaptured(QStringLiteral("broken"))) {
            placeholders.Broken.append(match.captured());
            continue;
        }
        placeholders.Found.append(
            { match.captured(), match.hasCaptured(QStringLiteral("sequential")),
                match.hasCaptured(QStringLiteral("positional")) });
    }
    return placeholders;
}

bool UsesPositions(const Placeholders& placeholders)
{
    return std::any_of(placeholders.Found.begin(), placeholders.Found.end(),
        [](const Placeholder& placeholder) { return placeholder.Positional; });
}

// How often each placeholder stands, and how the text writes it.
struct Tally {
    QMap<QString, int> Counts;
    QMap<QString, QString> Written;
};

// glibc's flags "I" (the locale's digits) and "'" (grouped thousands) change how a number
// looks, not which argument it takes: a translation may add or drop them.
QString WithoutLocaleFlags(const QString& conversion)
{
    const qsizetype flags = qMax(conversion.indexOf(u'$') + 1, qsizetype(1));
    QString key = conversion.left(flags);
    qsizetype at = flags;
    for (; at < conversion.size() && QStringView(u"-+#0I'").contains(conversion.at(at)); ++at) {
        if (conversion.at(at) != u'I' && conversion.at(at) != u'\'')
            key += conversion.at(at);
    }
    return key + conversion.mid(at);
}

// A translation may reorder the printf conversions of an original by naming their places
// ("%2$s ... %1$s" for "%s ... %s"), or drop the names: where only one side names places, each
// conversion of the other that takes the next argument counts, `byPosition`, as the one naming
// its place.
Tally Count(const Placeholders& placeholders, bool byPosition)
{
    Tally tally;
    int next = 0;
    for (const Placeholder& placeholder : placeholders.Found) {
        QString key = placeholder.Sequential || placeholder.Positional
            ? WithoutLocaleFlags(placeholder.Text)
            : placeholder.Text;
        if (byPosition && placeholder.Sequential)
            key = u'%' + QString::number(++next) + u'$' + key.mid(1);
        ++tally.Counts[key];
        tally.Written.insert(key, placeholder.Text);
    }
    return tally;
}

// What kind of argument a printf conversion takes, by its letter.
char ArgumentKind(const QString& conversion)
{
    const QChar letter = conversion.back();
    if (QStringView(u"diouxXcC").contains(letter))
        return 'd';
    if (QStringView(u"eEfFgGaA").contains(letter))
        return 'f';
    if (QStringView(u"sS@").contains(letter))
        return 's';
    return letter.toLatin1();
}

// The conversions that take the next argument, in their order.
QStringList Sequence(const Placeholders& placeholders)
{
    QStringList sequence;
    for (const Placeholder& placeholder : placeholders.Found) {
        if (placeholder.Sequential)
            sequence.append(placeholder.Text);
    }
    return sequence;
}

// Without named places, printf hands out the arguments in order: a translation that moves a
// number before a text passes each the other's argument, which garbles the text or crashes the
// program.
void CheckOrder(const Placeholders& original, const Placeholders& translation, Problems& problems)
{
    const QStringList expected = Sequence(original);
    const QStringList found = Sequence(translation);
    if (expected.size() != found.size())
        return;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        if (ArgumentKind(expected.at(i)) != ArgumentKind(found.at(i))) {
            problems.append({ ProblemKind::Placeholder,
                Tr("The placeholders %1 stand in another order than in the original, %2.")
                    .arg(Quoted(found.join(QStringLiteral(" … "))),
                        Quoted(expected.join(QStringLiteral(" … ")))) });
            return;
        }
    }
}

// A strftime format ("%I:%M:%S %p") shares letters with printf but takes no arguments: a
// translation may order its fields as the language writes dates. Hours, minutes, years, the day
// of the year and the time zone have letters that printf never uses.
bool LooksLikeDateFormat(QStringView text)
{
    static const QRegularExpression field(QStringLiteral("%[HMYIjZ]"));
    return text.contains(field);
}

// An escape, or an installer's line break, as many times as in the original.
void CheckEscapeCount(int expected, const QString& escape, int found, Problems& problems)
{
    if (expected == found)
        return;
    problems.append({ ProblemKind::Escape,
        Tr("The original has %1 %2, the translation %3.")
            .arg(expected)
            .arg(Quoted(escape))
            .arg(found) });
}

void CheckPlaceholders(
    QStringView original, QStringView translation, MarkupDialect dialect, Problems& problems)
{
    // Most values hold none: the expression runs only where one may stand.
    if (!MayHoldPlaceholders(original) && !MayHoldPlaceholders(translation))
        return;
    const Placeholders inOriginal = FindPlaceholders(original, dialect);
    const Placeholders inTranslation = FindPlaceholders(translation, dialect);
    // A broken form the original writes as well is prose both share ("100% 2 hours").
    QStringList shared = inOriginal.Broken;
    for (const QString& broken : inTranslation.Broken) {
        if (shared.removeOne(broken))
            continue;
        problems.append(
            { ProblemKind::Placeholder, Tr("Broken placeholder %1.").arg(Quoted(broken)) });
    }
    const bool originalNamesPlaces = UsesPositions(inOriginal);
    const bool translationNamesPlaces = UsesPositions(inTranslation);
    Tally expected = Count(inOriginal, translationNamesPlaces && !originalNamesPlaces);
    Tally found = Count(inTranslation, originalNamesPlaces && !translationNamesPlaces);
    // An installer's "%n" is no argument but a line break: told as an escape is.
    if (dialect == MarkupDialect::Installer) {
        const QString lineBreak = QStringLiteral("%n");
        CheckEscapeCount(
            expected.Counts.take(lineBreak), lineBreak, found.Counts.take(lineBreak), problems);
    }
    for (auto it = expected.Counts.begin(); it != expected.Counts.end(); ++it) {
        if (found.Counts.value(it.key()) < it.value()) {
            problems.append({ ProblemKind::Placeholder,
                Tr("Placeholder %1 is missing.").arg(Quoted(expected.Written.value(it.key()))) });
        }
    }
    for (auto it = found.Counts.begin(); it != found.Counts.end(); ++it) {
        if (expected.Counts.value(it.key()) < it.value()) {
            problems.append({ ProblemKind::Placeholder,
                Tr("Placeholder %1 is not in the original.")
                    .arg(Quoted(found.Written.value(it.key()))) });
        }
    }
    if (!originalNamesPlaces && !translationNamesPlaces && expected.Counts == found.Counts
        && !LooksLikeDateFormat(original))
        CheckOrder(inOriginal, inTranslation, problems);
}

// "&&" is a literal ampersand; a single "&" marks the access key.
int AccessKeys(QStringView text)
{
    int count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != u'&')
            continue;
        if (i + 1 < text.size() && text.at(i + 1) == u'&')
            ++i;
        else if (MarksAccessKey(text, i))
            ++count;
    }
    return count;
}

void CheckAccessKeys(QStringView original, QStringView translation, Problems& problems)
{
    const int expected = AccessKeys(original);
    const int found = AccessKeys(translation);
    if (expected != found) {
        problems.append({ ProblemKind::AccessKey,
            Tr("The original has %1 access key(s) %2, the translation %3.")
                .arg(expected)
                .arg(Quoted(u"&"))
                .arg(found) });
    }
}

std::array<int, EscapeLetters.size()> Escapes(QStringView text)
{
    std::array<int, EscapeLetters.size()> counts {};
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != u'\\')
            continue;
        const qsizetype e = EscapeLetters.indexOf(text.at(i + 1));
        if (e >= 0)
            ++counts[size_t(e)];
        ++i;
    }
    return counts;
}

void CheckEscapes(QStringView original, QStringView translation, Problems& problems)
{
    const auto expected = Escapes(original);
    const auto found = Escapes(translation);
    for (size_t e = 0; e < EscapeLetters.size(); ++e) {
        const QString escape = QString(u'\\') + EscapeLetters.at(qsizetype(e));
        CheckEscapeCount(expected[e], escape, found[e], problems);
    }
}

bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

void CheckBlanks(QStringView original, QStringView translation, Problems& problems)
{
    if (LeadingBlanks(original) != LeadingBlanks(translation))
        problems.append({ ProblemKind::Blanks, Tr("Leading blanks differ from the original's.") });
    if (TrailingBlanks(original) != TrailingBlanks(translation))
        problems.append({ ProblemKind::Blanks, Tr("Trailing blanks differ from the original's.") });
}

// The marks that end a sentence as the original's mark does, in other scripts and widths.
QStringView EquivalentEndings(QChar mark)
{
    switch (mark.unicode()) {
    case u'.':
    case u'\u2026':
        return u".\u2026\u3002\uFF0E\u0964\u06D4\u0589";
    case u':':
        return u":\uFF1A";
    case u'!':
        return u"!\uFF01";
    case u'?':
        return u"?\uFF1F\u061F\u037E;";
    default:
        return {};
    }
}

bool WritesChineseOrJapanese(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        const QChar::Script script = c.script();
        return script == QChar::Script_Han || script == QChar::Script_Hiragana
            || script == QChar::Script_Katakana;
    });
}

// Chinese and Japanese end a sentence with the mark their own sentence takes: an English
// exclamation may become a statement ending in "。", a statement an exclamation ending in "！".
bool EndsSentenceAlike(QChar originalMark, QStringView translation)
{
    constexpr QStringView sentenceEnds = u".!?\u3002\uFF01\uFF1F\uFF0E";
    return sentenceEnds.contains(originalMark) && sentenceEnds.contains(translation.back())
        && WritesChineseOrJapanese(translation);
}

void CheckEndPunctuation(QStringView original, QStringView translation, Problems& problems)
{
    const QStringView originalText = original.trimmed();
    const QStringView translationText = translation.trimmed();
    if (originalText.isEmpty() || translationText.isEmpty())
        return;
    const QChar mark = originalText.back();
    const QStringView accepted = EquivalentEndings(mark);
    if (!accepted.isEmpty() && !accepted.contains(translationText.back())
        && !EndsSentenceAlike(mark, translationText)) {
        const QString ending
            = originalText.endsWith(u"...") ? QStringLiteral("...") : QString(mark);
        problems.append({ ProblemKind::EndPunctuation,
            Tr("The original ends with %1, the translation does not.").arg(Quoted(ending)) });
    }
}

bool IsEmptyValue(QStringView value)
{
    value = value.trimmed();
    if (value.size() >= 2 && value.front() == u'"' && value.back() == u'"')
        value = value.sliced(1, value.size() - 2).trimmed();
    return value.isEmpty();
}

} // namespace

QStringView LeadingBlanks(QStringView text)
{
    qsizetype end = 0;
    while (end < text.size() && IsBlank(text.at(end)))
        ++end;
    return text.first(end);
}

QStringView TrailingBlanks(QStringView text)
{
    qsizetype start = text.size();
    while (start > 0 && IsBlank(text.at(start - 1)))
        --start;
    return text.sliced(start);
}

bool ValueNeedsTranslation(QStringView originalValue, QStringView newValue)
{
    return !IsEmptyValue(originalValue) && (newValue == originalValue || IsEmptyValue(newValue));
}

QString Quoted(QStringView token)
{
    return QChar(0x201C) + token.toString() + QChar(0x201D);
}

Problems CheckEntry(QStringView originalValue, QStringView newValue, MarkupDialect dialect)
{
    Problems problems;
    CheckPlaceholders(originalValue, newValue, dialect, problems);
    CheckAccessKeys(originalValue, newValue, problems);
    CheckEscapes(originalValue, newValue, problems);
    CheckBlanks(originalValue, newValue, problems);
    CheckEndPunctuation(originalValue, newValue, problems);
    return problems;
}
