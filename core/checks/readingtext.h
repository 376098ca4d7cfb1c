#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// A value as a reader sees it: markup becomes a blank, an access key's "&" disappears. Each
// character remembers where it stands in the value; one more position closes the list.
struct ReadingText {
    QString Text;
    QList<qsizetype> Origin;

    void Append(QChar c, qsizetype at)
    {
        Text.append(c);
        Origin.append(at);
    }
};

ReadingText AsReaderSeesIt(QStringView text);
