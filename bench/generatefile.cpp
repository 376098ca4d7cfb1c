// Writes a generated language file. Usage: generatefile LINES ENCODING PATH
#include "generatedfile.h"

#include <QFile>

int main(int argc, char** argv)
{
    if (argc != 4)
        return 2;
    QFile file(QString::fromLocal8Bit(argv[3]));
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(GeneratedLanguageFile(atoi(argv[1]), QString::fromLatin1(argv[2])));
    return 0;
}
