// Writes a generated language file, or with the encoding "ts" a Qt Linguist translation of as
// many messages. Usage: generatefile LINES ENCODING PATH
#include "generatedfile.h"

#include <QFile>

int main(int argc, char** argv)
{
    if (argc != 4)
        return 2;
    QFile file(QString::fromLocal8Bit(argv[3]));
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    const QString encoding = QString::fromLatin1(argv[2]);
    file.write(encoding == QLatin1String("ts") ? GeneratedTsFile(atoi(argv[1]))
                                               : GeneratedLanguageFile(atoi(argv[1]), encoding));
    return 0;
}
