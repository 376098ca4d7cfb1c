#include "generatedfile.h"

#include <QRandomGenerator>
#include <QStringEncoder>

namespace {

const char* const Words[] = { "Open", "file", "the", "Save", "changes", "before", "closing",
    "Setup", "will", "install", "into", "following", "folder", "Click", "Next", "continue",
    "Schließen", "Öffnen", "über", "größer" };

QString Sentence(QRandomGenerator& random, int words)
{
    QString text;
    for (int i = 0; i < words; ++i) {
        if (i > 0)
            text += QLatin1Char(' ');
        text += QString::fromUtf8(Words[random.bounded(int(std::size(Words)))]);
    }
    return text;
}

} // namespace

QString GeneratedLanguageText(int lines)
{
    QRandomGenerator random(1234);
    QString text;
    for (int i = 0; i < lines; ++i) {
        const int kind = i % 40;
        if (kind == 0)
            text += QStringLiteral("[Section%1]").arg(i / 40);
        else if (kind == 1)
            text += QStringLiteral("; ") + Sentence(random, 6);
        else if (kind == 39)
            text += QString();
        else
            text += QStringLiteral("Message%1=").arg(i) + Sentence(random, 2 + random.bounded(14));
        text += QStringLiteral("\r\n");
    }
    return text;
}

QByteArray GeneratedLanguageFile(int lines, const QString& encoding)
{
    const QString text = GeneratedLanguageText(lines);
    if (encoding == QLatin1String("UTF-8 BOM"))
        return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    if (encoding == QLatin1String("UTF-16LE")) {
        QStringEncoder encoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
        return encoder.encode(text);
    }
    QStringEncoder encoder(encoding.toLatin1().constData());
    return encoder.encode(text);
}
