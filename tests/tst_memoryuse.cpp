/*
 * Checks the translation-memory helpers on small INI-style tables: which pairs become memory
 * units, which waiting values a memory can fill, which lines disagree with each other or with the
 * memory, and how values kept the same on purpose count. Each test fills a TranslationTable with
 * Fill, original lines first and new lines second, then flattens the result with a Lines helper so
 * string lists can be compared.
 */
#include "consistency.h"
#include "memoryfill.h"
#include "tableunits.h"
#include "translationtable.h"

#include <QTest>

namespace {

void Fill(TranslationTable& table, const QStringList& original, const QStringList& translation)
{
    table.OriginalLines().Assign(original);
    table.NewLines().Assign(translation);
}

QStringList Lines(const QList<MemoryUnit>& units)
{
    QStringList lines;
    for (const MemoryUnit& unit : units)
        lines.append(unit.Key + u'|' + unit.Original + u'|' + unit.Translation);
    return lines;
}

// Problems are keyed by zero-based line and printed one-based, so index 0 reads "1 …"; QHash has
// no iteration order, so the lines are sorted.
QStringList Lines(const QHash<int, Problems>& problems)
{
    QStringList lines;
    for (auto line = problems.begin(); line != problems.end(); ++line) {
        for (const Problem& problem : *line)
            lines.append(QString::number(line.key() + 1) + u' ' + problem.Message);
    }
    lines.sort();
    return lines;
}

const LanguagePair German { QStringLiteral("en"), QStringLiteral("de") };

} // namespace

class MemoryUseTest : public QObject {
    Q_OBJECT

private slots:
    void learnsTranslatedValues();
    void pairsFilesByKey();
    void fillsOnlyWhatWaits();
    void findsInconsistencies_data();
    void findsInconsistencies();
    void countsSameOnPurposeAsTranslated();
};

void MemoryUseTest::learnsTranslatedValues()
{
    // Neither a commented-out setting nor a text longer than any message is a unit.
    const QString licence = QStringLiteral("Licence=") + QString(5000, u'x');
    const QString lizenz = QStringLiteral("Licence=") + QString(5000, u'y');
    TranslationTable table;
    Fill(table,
        { "[Main]", "Open = Open", "Ok=OK", "Empty=", "Quit=Quit", "Extra=Extra", ";Font=Arial",
            licence },
        { "[Main]", "Open = Öffnen", "Ok=OK", "Empty=", "Quit=Ende", "Other=Anders", ";Font=Tahoma",
            lizenz });
    // Only Open and Quit qualify: the spaces around '=' are dropped, Ok is identical in both
    // files, Empty has no value, Extra and Other differ in key, and the comment and long Licence
    // lines are excluded.
    QCOMPARE(Lines(TranslatedUnits(table, German, QStringLiteral("de.ini"))),
        (QStringList { u"Open|Open|Öffnen"_qs, "Quit|Quit|Ende" }));
}

void MemoryUseTest::pairsFilesByKey()
{
    const QList<MemoryUnit> units
        = PairedUnits({ "[A]", "New=New", "Open=Open", "[B]", "Open=Open file" },
            { "[B]", "open=Datei öffnen", "[A]", "Open=Öffnen", "Gone=Weg" }, German,
            QStringLiteral("de.ini"));
    // Pairs go by section and key, case aside: [B]'s open meets Open, and units follow the
    // original's order; New lacks a translation and Gone lacks an original.
    QCOMPARE(
        Lines(units), (QStringList { u"Open|Open|Öffnen"_qs, u"Open|Open file|Datei öffnen"_qs }));
    QCOMPARE(units.first().TargetLanguage, QStringLiteral("de"));
}

void MemoryUseTest::fillsOnlyWhatWaits()
{
    TranslationTable table;
    Fill(table, { "a=Cancel", "b=Cancel", "c=Help", "d=Cancel", "[Cancel]" },
        { "a=Cancel", "b=Abbruch", "c=Help", "X=Cancel", "[Cancel]" });
    // b is translated, d faces key X and [Cancel] is a section, so only a's Cancel and c's Help
    // wait.
    QCOMPARE(UntranslatedValues(table), (QStringList { "Cancel", "Help" }));
    const QList<FilledLine> fills = ExactFills(table,
        { { QStringLiteral("Cancel"), QStringLiteral("Abbrechen") },
            { QStringLiteral("Help"), QStringLiteral("Help") } });
    QCOMPARE(fills.size(), 1);
    QCOMPARE(fills.first().Index, 0);
    QCOMPARE(fills.first().Line, QStringLiteral("a=Abbrechen"));
}

void MemoryUseTest::findsInconsistencies_data()
{
    QTest::addColumn<QStringList>("original");
    QTest::addColumn<QStringList>("translation");
    QTest::addColumn<QStringList>("problems");

    QTest::newRow("same original, two translations, each names the other line")
        << QStringList { "a=Cancel", "b=Cancel", "c=Cancel" }
        << QStringList { "a=Abbrechen", "b=Abbruch", "c=Abbrechen" }
        << QStringList { u"1 Line 2 translates the same original as “Abbruch”."_qs,
               u"2 Line 1 translates the same original as “Abbrechen”."_qs,
               u"3 Line 2 translates the same original as “Abbruch”."_qs };
    QTest::newRow("a line still waiting is no other translation") << QStringList { "a=Cancel",
        "b=Cancel" } << QStringList { "a=Abbrechen", "b=Cancel" } << QStringList {};
    QTest::newRow("the memory translates otherwise")
        << QStringList { "a=Help", "b=Close" } << QStringList { "a=Hilfe", "b=Schließen" }
        << QStringList { u"1 The memory translates the same original as “Hilfe!”."_qs };
}

void MemoryUseTest::findsInconsistencies()
{
    QFETCH(QStringList, original);
    QFETCH(QStringList, translation);
    QFETCH(QStringList, problems);
    TranslationTable table;
    Fill(table, original, translation);
    const QHash<QString, QString> remembered { { QStringLiteral("Help"), QStringLiteral("Hilfe!") },
        { QStringLiteral("Close"), QStringLiteral("Schließen") } };
    QCOMPARE(Lines(ConsistencyProblems(table, remembered)), problems);
}

void MemoryUseTest::countsSameOnPurposeAsTranslated()
{
    TranslationTable table;
    Fill(table, { "Ok = OK", "Zone=UTC", "Brand=Quillomat" },
        { "Ok = OK", "Zone=UTC", "Brand=Quillomat" });
    QCOMPARE(table.CurrentProgress().Translated, 0);
    // " OK" keeps the space after '=' in "Ok = OK". Marking Ok and Brand counts two lines as
    // translated, clears Ok's marker and leaves UTC as the only waiting value; an empty set undoes
    // all of it.
    table.SetSameOnPurpose({ { QStringLiteral("Ok"), QStringLiteral(" OK") },
        { QStringLiteral("Brand"), QStringLiteral("Quillomat") } });
    QCOMPARE(table.CurrentProgress().Translated, 2);
    QVERIFY(!table.NotTranslated(0));
    QVERIFY(table.NotTranslated(1));
    QCOMPARE(table.MarkerOf(0), LineMarker::None);
    QCOMPARE(UntranslatedValues(table), QStringList { "UTC" });
    table.SetSameOnPurpose({});
    QCOMPARE(table.CurrentProgress().Translated, 0);
}

QTEST_GUILESS_MAIN(MemoryUseTest)
#include "tst_memoryuse.moc"
