/*
 * Builds the reader's view in one pass over the text, while a cursor moves past each token that
 * ends at or before the current position.
 */
#include "readingtext.h"

#include "markup.h"

ReadingText AsReaderSeesIt(QStringView text)
{
    ReadingText reading;
    const QList<MarkupToken> tokens = FindMarkup(text);
    auto token = tokens.cbegin();
    for (qsizetype i = 0; i < text.size(); ++i) {
        while (token != tokens.cend() && token->Start + token->Length <= i)
            ++token;
        // Only a token's first character leaves a mark: "%s" becomes one blank, and an access
        // key's "&" leaves nothing.
        if (token == tokens.cend() || i < token->Start)
            reading.Append(text.at(i), i);
        else if (token->Type != MarkupToken::AccessKey && i == token->Start)
            reading.Append(u' ', i);
    }
    reading.Origin.append(text.size());
    return reading;
}
