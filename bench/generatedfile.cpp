/*
 * Builds the benchmark fixtures the same way every run. A fixed seed and a fixed order of random
 * draws make equal arguments give equal output. GeneratedLanguageText repeats a 40-line cycle of a
 * section, a comment, 37 key lines and a blank line. GeneratedLanguageFile encodes that text.
 * GeneratedTsFile writes Linguist XML instead, with 40 messages per context.
 */
#include "generatedfile.h"

#include <QRandomGenerator>
#include <QStringEncoder>
#include <QStringList>
#include <QXmlStreamWriter>

namespace {

// Mostly ASCII words, plus a few letters outside ASCII that windows-1252 and both Unicode forms
// can encode.
const QStringList German { "Open", "file", "the", "Save", "changes", "before", "closing", "Setup",
    "will", "install", "into", "following", "folder", "Click", "Next", "continue", "Schließen",
    "Öffnen", "über", "größer" };
const QStringList Russian { "Открыть", "файл", "Сохранить", "изменения", "перед", "закрытием",
    "Установка", "папку", "Нажмите", "Далее", "продолжить", "Open", "file", "Setup" };
const QStringList Japanese { "ファイル", "を", "開く", "保存", "変更", "閉じる", "前に",
    "セットアップ", "フォルダー", "次へ", "続行", "Open", "file", "Setup" };

// Joins count words with single spaces, each drawn from the shared generator, so every call
// advances the sequence. A count of 0 gives an empty string.
QString Sentence(QRandomGenerator& random, int count, const QStringList& words)
{
    QString text;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            text += QLatin1Char(' ');
        text += words.at(random.bounded(int(words.size())));
    }
    return text;
}

} // namespace

QString GeneratedLanguageText(int lines, const QString& encoding)
{
    // Any other encoding, including the empty default, gets German.
    const QStringList& words = encoding == QLatin1String("windows-1251") ? Russian
        : encoding == QLatin1String("Shift_JIS")                         ? Japanese
                                                                         : German;
    // Random draws depend only on each line's index, so the first 1,000 lines of a 32,767-line
    // text match the 1,000-line text with the same encoding.
    QRandomGenerator random(1234);
    QString text;
    for (int i = 0; i < lines; ++i) {
        // For example, i=0 gives "[Section0]", i=1 a comment, i=2 "Message2=…", i=39 a blank line
        // and i=40 "[Section1]".
        const int kind = i % 40;
        if (kind == 0)
            text += QStringLiteral("[Section%1]").arg(i / 40);
        else if (kind == 1)
            text += QStringLiteral("; ") + Sentence(random, 6, words);
        else if (kind == 39)
            text += QString();
        else
            text += QStringLiteral("Message%1=").arg(i)
                + Sentence(random, 2 + random.bounded(14), words);
        // Every line, the last included, ends in CRLF.
        text += QStringLiteral("\r\n");
    }
    return text;
}

QByteArray GeneratedLanguageFile(int lines, const QString& encoding)
{
    const QString text = GeneratedLanguageText(lines, encoding);
    // "UTF-8 BOM" is no converter name, so the BOM bytes are prepended by hand.
    if (encoding == QLatin1String("UTF-8 BOM"))
        return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    if (encoding == QLatin1String("UTF-16LE")) {
        QStringEncoder encoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
        return encoder.encode(text);
    }
    QStringEncoder encoder(encoding.toLatin1().constData());
    return encoder.encode(text);
}

QByteArray GeneratedTsFile(int messages)
{
    QRandomGenerator random(1234);
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    xml.writeStartElement(QStringLiteral("TS"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    xml.writeAttribute(QStringLiteral("language"), QStringLiteral("de_DE"));
    xml.writeAttribute(QStringLiteral("sourcelanguage"), QStringLiteral("en_US"));
    for (int i = 0; i < messages; ++i) {
        // Every 40th message closes the previous context and opens the next; writeEndDocument
        // closes the last one.
        if (i % 40 == 0) {
            if (i > 0)
                xml.writeEndElement();
            xml.writeStartElement(QStringLiteral("context"));
            xml.writeTextElement(QStringLiteral("name"), QStringLiteral("Section%1").arg(i / 40));
        }
        xml.writeStartElement(QStringLiteral("message"));
        xml.writeTextElement(
            QStringLiteral("source"), Sentence(random, 2 + random.bounded(14), German));
        // The comment MessageN tells apart messages whose random source text is the same.
        xml.writeTextElement(QStringLiteral("comment"), QStringLiteral("Message%1").arg(i));
        xml.writeTextElement(
            QStringLiteral("translation"), Sentence(random, 2 + random.bounded(14), German));
        xml.writeEndElement();
    }
    xml.writeEndDocument();
    return bytes;
}
