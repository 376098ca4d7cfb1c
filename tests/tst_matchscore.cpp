#include "matchscore.h"

#include <QTest>

class MatchScoreTest : public QObject {
    Q_OBJECT

private slots:
    void scores_data();
    void scores();
};

void MatchScoreTest::scores_data()
{
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<QString>("found");
    QTest::addColumn<int>("percent");

    QTest::newRow("same text") << "Open file"
                               << "Open file" << 100;
    QTest::newRow("both empty") << ""
                                << "" << 100;
    QTest::newRow("one empty") << "Open"
                               << "" << 0;
    QTest::newRow("one letter of ten differs") << "Open files"
                                               << "Open filed" << 90;
    QTest::newRow("one letter added") << "Open file"
                                      << "Open files" << 90;
    QTest::newRow("nothing in common") << "abc"
                                       << "xyz" << 0;
    QTest::newRow("case alone costs half") << "Open File"
                                           << "open file" << 88;
    QTest::newRow("access key moved is close, never the same") << "&Open"
                                                               << "O&pen" << 99;
    QTest::newRow("access key dropped") << "&Save as"
                                        << "Save as" << 99;
    QTest::newRow("double ampersand is one character") << "A && B"
                                                       << "A B" << 60;
    QTest::newRow("placeholder is one character") << "Copy %1 files"
                                                  << "Copy %2 files" << 91;
    QTest::newRow("other printf conversion") << "%d files"
                                             << "%s files" << 85;
    QTest::newRow("braced placeholder") << "Hello {name}!"
                                        << "Hello {user}!" << 87;
    QTest::newRow("characters beyond the basic plane")
        << QString::fromUtf8("Smile 😀") << QString::fromUtf8("Smile 😁") << 85;
}

void MatchScoreTest::scores()
{
    QFETCH(QString, wanted);
    QFETCH(QString, found);
    QFETCH(int, percent);
    QCOMPARE(MatchPercent(wanted, found), percent);
    QCOMPARE(MatchPercent(found, wanted), percent);
}

QTEST_APPLESS_MAIN(MatchScoreTest)
#include "tst_matchscore.moc"
