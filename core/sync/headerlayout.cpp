/*
 * Fits a translator's header into a fixed count of lines. LaidOutHeader drops blank lines from the
 * end backwards, then folds any overflow into one line with JoinedComment, then pads with blanks.
 */
#include "headerlayout.h"

#include "inifile.h"

QString JoinedComment(const QStringList& lines)
{
    QStringList texts;
    for (const QString& line : lines) {
        if (!IsBlankLine(line))
            texts.append(line.trimmed());
    }
    QString joined = texts.join(u' ');
    // "; " is put before a joined text that does not already read as a comment.
    if (!joined.isEmpty() && !IsCommentLine(joined))
        joined.prepend(QStringLiteral("; "));
    return joined;
}

QStringList LaidOutHeader(const QStringList& header, int room)
{
    QStringList laidOut = header;
    for (qsizetype i = laidOut.size() - 1; laidOut.size() > room && i >= 0; --i) {
        if (IsBlankLine(laidOut.at(i)))
            laidOut.removeAt(i);
    }
    // With room 3 and five text lines, the first two stay and lines three to five become one.
    if (laidOut.size() > room)
        laidOut = laidOut.first(room - 1) << JoinedComment(laidOut.mid(room - 1));
    while (laidOut.size() < room)
        laidOut.append(QString());
    return laidOut;
}
