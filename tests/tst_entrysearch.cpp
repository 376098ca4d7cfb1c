/*
 * Tests that FindToDo and FindProblem start beside a given line of a TranslationTable, step
 * forwards or backwards, wrap round the ends and return the index of the next line needing work,
 * or -1 when there is none. Each row builds a fresh table from the shared Original and its own
 * translation. The rows show that an unchanged value, an empty quoted value, a changed key and a
 * line the original lacks are to-do, and that only a check problem counts for FindProblem.
 */
#include "entrysearch.h"
#include "translationtable.h"

#include <QTest>

class EntrySearchTest : public QObject {
    Q_OBJECT

private slots:
    void findsLineToDo_data();
    void findsLineToDo();
};

namespace {

// Line 1 is not translated, line 3 has a problem, line 4 a key that differs.
const QStringList Original { QStringLiteral("[Main]"), QStringLiteral("a=Open"),
    QStringLiteral("b=Close"), QStringLiteral("c=%s files"), QStringLiteral("d=Exit"),
    QStringLiteral("e=Help") };
// Indexes 0, 2 and 5 need nothing: the section header is expected to match, and the other two have
// new values.
const QStringList Translation { QStringLiteral("[Main]"), QStringLiteral("a=Open"),
    QStringLiteral("b=Schließen"), QStringLiteral("c=Dateien"), QStringLiteral("x=Ende"),
    QStringLiteral("e=Hilfe") };

// Chooses which of the two search functions a row calls.
enum class Search {
    ToDo,
    Problem
};

} // namespace

Q_DECLARE_METATYPE(Search)

void EntrySearchTest::findsLineToDo_data()
{
    QTest::addColumn<QStringList>("translation");
    QTest::addColumn<Search>("search");
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<int>("found");

    const auto T = Search::ToDo, P = Search::Problem;
    QTest::newRow("problem after an untranslated line") << Translation << T << 1 << true << 3;
    QTest::newRow("key differs after a problem") << Translation << T << 3 << true << 4;
    QTest::newRow("wraps past the last line") << Translation << T << 4 << true << 1;
    QTest::newRow("nearest before") << Translation << T << 4 << false << 3;
    QTest::newRow("wraps before the first line") << Translation << T << 1 << false << 4;
    // A from of -1 means nothing is selected, so the forward search starts at index 0.
    QTest::newRow("from no selection") << Translation << T << -1 << true << 1;
    // The added f=Mehr at index 6 has no counterpart in the original, and it is found before
    // wrapping.
    QTest::newRow("line the original lacks")
        << Translation + QStringList { QStringLiteral("f=Mehr") } << T << 4 << true << 6;
    QTest::newRow("quoted value emptied") << QStringList { QStringLiteral("[Main]"),
        QStringLiteral("a=Öffnen"), QStringLiteral("b=\"\""), QStringLiteral("c=%s Dateien"),
        QStringLiteral("d=Ende"), QStringLiteral("e=Hilfe") }
                                          << T << 4 << true << 2;
    // When the only to-do line is the start, the search comes round to it again instead of
    // returning -1.
    QTest::newRow("only the line itself") << QStringList { QStringLiteral("[Main]"),
        QStringLiteral("a=Open"), QStringLiteral("b=Schließen"), QStringLiteral("c=%s Dateien"),
        QStringLiteral("d=Ende"), QStringLiteral("e=Hilfe") }
                                          << T << 1 << true << 1;
    QTest::newRow("nothing to do") << QStringList { QStringLiteral("[Main]"),
        QStringLiteral("a=Öffnen"), QStringLiteral("b=Schließen"), QStringLiteral("c=%s Dateien"),
        QStringLiteral("d=Ende"), QStringLiteral("e=Hilfe") }
                                   << T << 2 << true << -1;
    QTest::newRow("problems only, past the untranslated line")
        << Translation << P << 0 << true << 3;
    QTest::newRow("problems only, wrapping back") << Translation << P << 4 << true << 3;
    QTest::newRow("problems only, before") << Translation << P << 2 << false << 3;
    // The original compared with itself leaves nothing to report.
    QTest::newRow("no problem") << QStringList { Original } << P << 0 << true << -1;
}

// OriginalLines and NewLines are filled by Assign before the search, with the index taken straight
// from the row.
void EntrySearchTest::findsLineToDo()
{
    QFETCH(QStringList, translation);
    QFETCH(Search, search);
    QFETCH(int, from);
    QFETCH(bool, forward);
    QFETCH(int, found);

    TranslationTable table;
    table.OriginalLines().Assign(Original);
    table.NewLines().Assign(translation);
    const int index = search == Search::ToDo ? FindToDo(table, from, forward)
                                             : FindProblem(table, from, forward);
    QCOMPARE(index, found);
}

QTEST_GUILESS_MAIN(EntrySearchTest)
#include "tst_entrysearch.moc"
