/*
 * Checks that Trigrams lowercases text and splits it into overlapping three-character windows
 * counted in code points, and that TrigramText gives each window back as text. Text shorter than
 * three characters gives none.
 */
#include "trigrams.h"

#include <QTest>

class TrigramsTest : public QObject {
    Q_OBJECT

private slots:
    void foldsToLowerCase_data();
    void foldsToLowerCase();
};

void TrigramsTest::foldsToLowerCase_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("trigrams");

    QTest::newRow("too short") << u"Ab"_qs << QStringList();
    QTest::newRow("capitals folded") << u"OpEN"_qs << QStringList { u"ope"_qs, u"pen"_qs };
    QTest::newRow("letters beyond ASCII")
        << u"ÄRGER"_qs << QStringList { u"ärg"_qs, u"rge"_qs, u"ger"_qs };
    // Every capital sigma becomes σ, the last one included, so "ΣΑΣ" gives one trigram.
    QTest::newRow("sigma has no final form") << u"ΣΑΣ"_qs << QStringList { u"σασ"_qs };
    QTest::newRow("character beyond the basic plane is one")
        << u"a😀B"_qs << QStringList { u"a😀b"_qs };
    // İ lowercases to i plus a combining dot, which makes four code points and so two trigrams. A
    // lone surrogate becomes U+FFFD.
    QTest::newRow("capital I with dot above folds to two")
        << u"İst"_qs << QStringList { u"i\u0307s"_qs, u"\u0307st"_qs };
    QTest::newRow("lone surrogate kept as a replacement")
        << QString(QChar(0xD800)) + u"ab"_qs << QStringList { u"\uFFFDab"_qs };
}

void TrigramsTest::foldsToLowerCase()
{
    QFETCH(QString, text);
    QFETCH(QStringList, trigrams);

    QStringList found;
    for (Trigram trigram : Trigrams(text))
        found.append(TrigramText(trigram));
    QCOMPARE(found, trigrams);
}

QTEST_APPLESS_MAIN(TrigramsTest)
#include "tst_trigrams.moc"
