/*
 * Checks PairByKey, which matches each line of an original language file to a line of its
 * translation and reports whether the two line up index for index, which original keys are
 * missing, which translation keys are obsolete and which repeat. Each row gives both files as
 * lines with the expected results, and pairs also checks that the map from original to translation
 * and the map back agree in both directions.
 */
#include "keypairing.h"

#include <QTest>

class KeyPairingTest : public QObject {
    Q_OBJECT

private slots:
    void pairs_data();
    void pairs();
};

using Lines = QVector<int>;

void KeyPairingTest::pairs_data()
{
    QTest::addColumn<QStringList>("original");
    QTest::addColumn<QStringList>("translation");
    // For each original line, the translation line that pairs with it.
    QTest::addColumn<Lines>("translationLine");
    // Expected true where every original line pairs with the translation line at its own index.
    QTest::addColumn<bool>("linesUp");
    // Original line indexes whose key the translation lacks.
    QTest::addColumn<Lines>("missing");
    // Translation line indexes whose key the original lacks.
    QTest::addColumn<Lines>("obsolete");
    // Translation line indexes whose key repeats an earlier one of the same section, compared
    // ignoring case.
    QTest::addColumn<Lines>("duplicates");

    QTest::newRow("a pair that lines up pairs every line with its own index")
        << QStringList { "; English", "[A]", "Open=Open", "", "Quit=Quit" }
        << QStringList { "; Deutsch", "[A]", "Open=Öffnen", "", "Quit=Ende" }
        << Lines { 0, 1, 2, 3, 4 } << true << Lines {} << Lines {} << Lines {};
    // Once the files don't line up, comments and blank lines pair with nothing, while the section
    // header and keys pair by name.
    QTest::newRow("a translator's longer header")
        << QStringList { "; English", "[A]", "Open=Open", "Quit=Quit" }
        << QStringList { "; Deutsch", "; by Anna", "; and Ben", "", "[A]", "Open=Öffnen",
               "Quit=Ende" }
        << Lines { -1, 4, 5, 6 } << false << Lines {} << Lines {} << Lines {};
    QTest::newRow("a translator's shorter header")
        << QStringList { "; English", "; version 2", "", "[A]", "Open=Open" }
        << QStringList { "[A]", "Open=Öffnen" } << Lines { -1, -1, -1, 0, 1 } << false << Lines {}
        << Lines {} << Lines {};
    QTest::newRow("own comments between keys")
        << QStringList { "[A]", "Open=Open", "Quit=Quit" }
        << QStringList { "[A]", "; says Anna", "Open=Öffnen", "# and Ben", "Quit=Ende" }
        << Lines { 0, 2, 4 } << false << Lines {} << Lines {} << Lines {};
    QTest::newRow("a missing key in an existing section")
        << QStringList { "[A]", "Open=Open", "New=New", "Quit=Quit" }
        << QStringList { "[A]", "Open=Öffnen", "Quit=Ende" } << Lines { 0, 1, -1, 2 } << false
        << Lines { 2 } << Lines {} << Lines {};
    // A missing section leaves its header unpaired but reports only its keys as missing.
    QTest::newRow("missing keys in a missing section")
        << QStringList { "[A]", "Open=Open", "[B]", "Help=Help", "About=About" }
        << QStringList { "[A]", "Open=Öffnen" } << Lines { 0, 1, -1, -1, -1 } << false
        << Lines { 3, 4 } << Lines {} << Lines {};
    QTest::newRow("an obsolete key pairs with nothing")
        << QStringList { "[A]", "Open=Open" } << QStringList { "[A]", "Old=Alt", "Open=Öffnen" }
        << Lines { 0, 2 } << false << Lines {} << Lines { 1 } << Lines {};
    // Open sits under [B] in the translation, so it is obsolete there and missing from [A].
    QTest::newRow("a key of another section is obsolete")
        << QStringList { "[A]", "Open=Open", "[B]" } << QStringList { "[A]", "[B]", "Open=Öffnen" }
        << Lines { 0, -1, 1 } << false << Lines { 1 } << Lines { 2 } << Lines {};
    QTest::newRow("a duplicate key: the first pairs")
        << QStringList { "[A]", "Open=Open", "Quit=Quit" }
        << QStringList { "[A]", "Open=Öffnen", "Quit=Ende", "open=Auf" } << Lines { 0, 1, 2 }
        << false << Lines {} << Lines {} << Lines { 3 };
    QTest::newRow("keys repeated in both pair in their order")
        << QStringList { "[A]", "Item=One", "Item=Two" }
        << QStringList { "[A]", "Item=Eins", "Item=Zwei" } << Lines { 0, 1, 2 } << true << Lines {}
        << Lines {} << Lines { 2 };
    // [A] and [a] are one section ignoring case, so OPEN at 4 repeats Open at 1 even though each
    // line pairs with its own index.
    QTest::newRow("keys repeated in other case in both line up")
        << QStringList { "[A]", "Open=Open", "open=open", "[a]", "OPEN=OPEN" }
        << QStringList { "[A]", "Open=Auf", "open=auf", "[a]", "OPEN=AUF" }
        << Lines { 0, 1, 2, 3, 4 } << true << Lines {} << Lines {} << Lines { 2, 4 };
    // Case is folded beyond ASCII: ÄPFEL repeats Äpfel.
    QTest::newRow("a key beyond ASCII repeated in other case in both")
        << QStringList { "[A]", "Äpfel=Apples", "ÄPFEL=APPLES", "Ärger=Anger" }
        << QStringList { "[A]", "Äpfel=Äpfel", "ÄPFEL=ÄPFEL", "Ärger=Ärger" }
        << Lines { 0, 1, 2, 3 } << true << Lines {} << Lines {} << Lines { 2 };
    QTest::newRow("Key = Value spacing pairs with Key=Value")
        << QStringList { "[A]", "Open=Open" } << QStringList { "[ A ]", "  Open = Öffnen" }
        << Lines { 0, 1 } << true << Lines {} << Lines {} << Lines {};
    QTest::newRow("a key differing in case pairs, by key")
        << QStringList { "[A]", "Open=Open" } << QStringList { "[a]", "OPEN = Auf" }
        << Lines { 0, 1 } << false << Lines {} << Lines {} << Lines {};
    // Quit pairs with 2 and open with its exact match at 3, leaving Open at 1 unpaired yet not
    // obsolete, since open exists in the original; 3 repeats Open.
    QTest::newRow("the exact key pairs before one differing in case")
        << QStringList { "[A]", "Quit=Quit", "open=open" }
        << QStringList { "[A]", "Open=Öffnen", "Quit=Ende", "open=auf" } << Lines { 0, 2, 3 }
        << false << Lines {} << Lines {} << Lines { 3 };
    // A line starting with ; is a comment, so neither commented line pairs and only the
    // uncommented keys are missing or obsolete.
    QTest::newRow("a commented key is no key")
        << QStringList { "[A]", "Open=Open", "; Old=Old" }
        << QStringList { "[A]", "; Open=Öffnen", "Old=Alt" } << Lines { 0, -1, -1 } << false
        << Lines { 1 } << Lines { 2 } << Lines {};
    QTest::newRow("keys in another order do not line up")
        << QStringList { "[A]", "Open=Open", "Quit=Quit" }
        << QStringList { "[A]", "Quit=Ende", "Open=Öffnen" } << Lines { 0, 2, 1 } << false
        << Lines {} << Lines {} << Lines {};
    // In files that line up, comment lines pair by position even though their texts differ.
    QTest::newRow("a comment in place of a comment lines up")
        << QStringList { "; English", "Open=Open" } << QStringList { "Anna's file", "Open=Öffnen" }
        << Lines { 0, 1 } << true << Lines {} << Lines {} << Lines {};
    // With one section on each side, the headers pair despite different names, and so do the keys
    // under them.
    QTest::newRow("files of one section named for their languages pair their keys")
        << QStringList { "[English]", "Open=Open", "Quit=Quit" }
        << QStringList { "[Deutsch]", "Quit=Ende", "Open=Öffnen" } << Lines { 0, 2, 1 } << false
        << Lines {} << Lines {} << Lines {};
    // With several sections, [A] and [C] have no counterpart, so Open is missing on one side and
    // obsolete on the other.
    QTest::newRow("files of several sections pair sections by name")
        << QStringList { "[A]", "Open=Open", "[B]", "Quit=Quit" }
        << QStringList { "[C]", "Open=Öffnen", "[B]", "Quit=Ende" } << Lines { -1, -1, 2, 3 }
        << false << Lines { 1 } << Lines { 1 } << Lines {};
    // A key before any section counts as missing just like one inside [A].
    QTest::newRow("an empty translation lacks every key")
        << QStringList { "Open=Open", "[A]", "Quit=Quit" } << QStringList {} << Lines { -1, -1, -1 }
        << false << Lines { 0, 2 } << Lines {} << Lines {};
}

void KeyPairingTest::pairs()
{
    QFETCH(QStringList, original);
    QFETCH(QStringList, translation);
    QFETCH(Lines, translationLine);
    QFETCH(bool, linesUp);

    const KeyPairing pairing = PairByKey(original, translation);
    QCOMPARE(pairing.TranslationLine, translationLine);
    QCOMPARE(pairing.LinesUp, linesUp);
    QTEST(pairing.MissingKeys, "missing");
    QTEST(pairing.ObsoleteKeys, "obsolete");
    QTEST(pairing.DuplicateKeys, "duplicates");
    // OriginalLine holds one entry per translation line; the two loops check that every pair is
    // recorded the same way in both maps.
    QCOMPARE(pairing.OriginalLine.size(), translation.size());
    for (int t = 0; t < translation.size(); ++t) {
        const int o = pairing.OriginalLine.at(t);
        QVERIFY(o < 0 || pairing.TranslationLine.at(o) == t);
    }
    for (int o = 0; o < original.size(); ++o) {
        const int t = pairing.TranslationLine.at(o);
        QVERIFY(t < 0 || pairing.OriginalLine.at(t) == o);
    }
}

QTEST_APPLESS_MAIN(KeyPairingTest)
#include "tst_keypairing.moc"
