#include "spellingwords.h"

#include "markup.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>

namespace {

// The text as a reader sees it: markup becomes a blank, an access key's "&" disappears. Each
// character remembers where it stands in the value.
struct ReadingText {
    QString Text;
    QList<qsizetype> Origin;

    void Append(QChar c, qsizetype at)
    {
        Text.append(c);
        Origin.append(at);
    }
};

ReadingText WithoutMarkup(QStringView text)
{
    ReadingText reading;
    const QList<MarkupToken> tokens = FindMarkup(text);
    auto token = tokens.cbegin();
    for (qsizetype i = 0; i < text.size(); ++i) {
        while (token != tokens.cend() && token->Start + token->Length <= i)
            ++token;
        if (token == tokens.cend() || i < token->Start)
            reading.Append(text.at(i), i);
        else if (token->Type != MarkupToken::AccessKey && i == token->Start)
            reading.Append(u' ', i);
    }
    reading.Origin.append(text.size());
    return reading;
}

// Addresses, e-mail addresses, paths and file names ("setup.exe") are not words to check.
void BlankOutNames(QString& text)
{
    static const QRegularExpression names(
        QStringLiteral(R"((?:[A-Za-z][A-Za-z0-9+.-]*://|www\.|mailto:)\S+)"
                       R"(|[^\s@]+@[^\s@]+\.[^\s@]+)"
                       R"(|\S*[/\\]\S*)"
                       R"(|[\w-]+(?:\.[\w-]+)*\.[A-Za-z][A-Za-z0-9]{0,3}(?!\w))"));
    QRegularExpressionMatchIterator matches = names.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        text.replace(
            match.capturedStart(), match.capturedLength(), QString(match.capturedLength(), u' '));
    }
}

bool IsHyphen(QChar c)
{
    return c == u'-' || c == QChar(0x2010) || c == QChar(0x2011);
}

struct Span {
    qsizetype Start;
    qsizetype End;
};
// Words joined by single hyphens ("E-Mail-Adresse"); most often a single word.
using Compound = QList<Span>;

// The segments of the word boundary finder that hold a letter, grouped into compounds.
QList<Compound> Compounds(const QString& text)
{
    QList<Compound> compounds;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text);
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end > 0; end = finder.toNextBoundary()) {
        const QStringView segment = QStringView(text).sliced(start, end - start);
        if (std::any_of(segment.begin(), segment.end(), [](QChar c) { return c.isLetter(); })) {
            if (!compounds.isEmpty() && compounds.last().last().End + 1 == start
                && IsHyphen(text.at(start - 1)))
                compounds.last().append({ start, end });
            else
                compounds.append({ { start, end } });
        }
        start = end;
    }
    return compounds;
}

bool IsSpacelessScript(QChar::Script script)
{
    switch (script) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Thai:
    case QChar::Script_Lao:
    case QChar::Script_Khmer:
    case QChar::Script_Myanmar:
    case QChar::Script_Tibetan:
        return true;
    default:
        return false;
    }
}

bool WorthChecking(QStringView word, QChar::Script script)
{
    bool lower = false;
    bool capitalInside = false;
    bool upperOnly = true;
    bool inScript = script == QChar::Script_Unknown;
    for (const char32_t c : word.toUcs4()) {
        if (QChar::isDigit(c) || c == U'_' || IsSpacelessScript(QChar::script(c)))
            return false;
        if (!QChar::isLetter(c)) {
            lower = false; // each part of "Datei-Manager" starts anew
            continue;
        }
        inScript = inScript || QChar::script(c) == script;
        capitalInside = capitalInside || (lower && QChar::isUpper(c));
        lower = lower || QChar::isLower(c);
        upperOnly = upperOnly && !QChar::isLower(c);
    }
    const bool inCapitals = upperOnly && word.size() > 1;
    return inScript && !inCapitals && !capitalInside;
}

} // namespace

// A compound is checked whole, as the dictionary may know it or its parts; where a part is not
// worth checking ("USB-Stick"), its other parts are checked alone if the whole is unknown.
QList<SpellingWord> SpellingWords(QStringView text, QChar::Script script)
{
    ReadingText reading = WithoutMarkup(text);
    BlankOutNames(reading.Text);
    const auto wordAt = [&reading](const Span& span) {
        const qsizetype start = reading.Origin.at(span.Start);
        const qsizetype end = reading.Origin.at(span.End - 1) + 1;
        return SpellingWord { start, end - start,
            reading.Text.sliced(span.Start, span.End - span.Start), {} };
    };
    QList<SpellingWord> words;
    for (const Compound& compound : Compounds(reading.Text)) {
        QList<SpellingWord> parts;
        for (const Span& part : compound) {
            const SpellingWord word = wordAt(part);
            if (WorthChecking(word.Text, script))
                parts.append(word);
        }
        if (parts.isEmpty())
            continue;
        SpellingWord whole = wordAt({ compound.first().Start, compound.last().End });
        if (parts.size() < compound.size())
            whole.Parts = parts;
        words.append(whole);
    }
    return words;
}
