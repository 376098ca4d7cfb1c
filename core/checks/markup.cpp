#include "markup.h"

#include <algorithm>

namespace {

const QRegularExpression& EntityPattern()
{
    static const QRegularExpression entity(
        QStringLiteral("&(?:[A-Za-z][A-Za-z0-9]*|#[0-9]+|#x[0-9A-Fa-f]+);"));
    return entity;
}

QRegularExpressionMatch MatchAt(const QRegularExpression& pattern, QStringView text, qsizetype at)
{
    return pattern.match(
        text, at, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
}

void FindPlaceholders(QStringView text, MarkupDialect dialect, QList<MarkupToken>& tokens)
{
    QRegularExpressionMatchIterator matches = PlaceholderPattern(dialect).globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        tokens.append({ MarkupToken::Placeholder, match.capturedStart(), match.capturedLength() });
    }
}

void FindEscapesAndAccessKeys(QStringView text, QList<MarkupToken>& tokens)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) == u'\\' && EscapeLetters.contains(text.at(i + 1))) {
            tokens.append({ MarkupToken::Escape, i++, 2 });
        } else if (text.at(i) == u'&' && text.at(i + 1) == u'&') {
            tokens.append({ MarkupToken::Escape, i++, 2 });
        } else if (text.at(i) == u'&') {
            const QRegularExpressionMatch entity = MatchAt(EntityPattern(), text, i);
            if (entity.hasMatch())
                tokens.append({ MarkupToken::Escape, i, entity.capturedLength() });
            else if (MarksAccessKey(text, i))
                tokens.append({ MarkupToken::AccessKey, i, 1 });
        }
    }
}

} // namespace

// printf (%s %5.2f %1$s %%, the flags of glibc's %Id and %'d, %n as an installer's line break),
// numbered (%1 to %99), braces ({0} {name} {0:N2}) and %name%; and the forms they break into:
// "% s", "% 1", a full-width ％. The sizes t, z and j go with whole numbers only, so "%t" before
// a word is no conversion; "%n" before a word is a line break ("%nor" is "%n", then "or"), and
// "%name%nNext" a name before a line break.
const QRegularExpression& PlaceholderPattern(MarkupDialect dialect)
{
    static const QRegularExpression installer(
        QStringLiteral(R"(%%|%n|%[1-9]|(?<broken>% +[1-9n](?![A-Za-z])|\x{FF05}[1-9n]))"));
    if (dialect == MarkupDialect::Installer)
        return installer;
    static const QRegularExpression token(
        QStringLiteral(R"(%%|%[A-Za-z_][A-Za-z0-9_]+%(?!n(?![a-z])))"
                       R"(|(?<positional>%[0-9]+\$[-+#0I']*[0-9]*(?:\.[0-9]+)?[hlLqjzt]*[A-Za-z@]))"
                       R"(|(?<sequential>%[-+#0I']*[0-9]*(?:\.[0-9]+)?)"
                       R"((?:(?:hh|ll|I64|I32|[hlLq])?[diouxXeEfFgGaAcCsSp@]|[jzt][diouxX])))"
                       R"(|%n|%[0-9]{1,2}|\{[A-Za-z0-9_]+(?:[:,][^{}]*)?\})"
                       R"(|(?<broken>% +(?:[sdifuxc](?![A-Za-z])|[0-9])|\x{FF05}[0-9A-Za-z{]))"));
    return token;
}

// An "&" before a blank or at the end marks nothing ("Audio & Video"), nor does one that starts
// an HTML entity ("&amp;", "&#169;").
bool MarksAccessKey(QStringView text, qsizetype at)
{
    if (at + 1 >= text.size() || text.at(at + 1).isSpace())
        return false;
    return !MatchAt(EntityPattern(), text, at).hasMatch();
}

bool MayHoldPlaceholders(QStringView text)
{
    return text.contains(u'%') || text.contains(u'{') || text.contains(QChar(0xFF05));
}

QList<MarkupToken> FindMarkup(QStringView text, MarkupDialect dialect)
{
    QList<MarkupToken> tokens;
    if (MayHoldPlaceholders(text))
        FindPlaceholders(text, dialect, tokens);
    FindEscapesAndAccessKeys(text, tokens);
    std::sort(tokens.begin(), tokens.end(),
        [](const MarkupToken& a, const MarkupToken& b) { return a.Start < b.Start; });
    return tokens;
}
