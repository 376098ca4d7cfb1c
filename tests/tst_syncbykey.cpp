/*
 * Checks SyncByKey, which rewrites a translation into the original's line layout, against
 * table-driven cases and against larger data files. Each case gives an original, a translation,
 * the expected synced lines and the expected report, with one string per report entry. syncs()
 * compares both, then VerifyLinesUp checks the result through a TranslationTable and
 * CountProgress. A second sync of the result must leave the lines unchanged and drop nothing.
 * syncsRealSizeFiles reads three files under data/ and checks the counts of added and dropped
 * keys. It also shows that renamed keys and changed original values are reported only when the
 * previous original is passed as well.
 */
#include "iniline.h"
#include "progress.h"
#include "syncbykey.h"
#include "translationtable.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

// The promise of a synced file: the original's line count, every key line where the original has
// that key, and no key that differs for the table the window and the checks use.
void VerifyLinesUp(const QStringList& original, const QStringList& synced)
{
    // The sizes are compared first so that every index i of the original below is also a valid
    // index into synced.
    QCOMPARE(synced.size(), original.size());
    TranslationTable table;
    // The original becomes the table's original side and the synced lines its new side, so
    // KeyPartMatches(i) compares row i of the two.
    table.OriginalLines().Assign(original);
    table.NewLines().Assign(synced);
    for (int i = 0; i < original.size(); ++i) {
        // Only the original's key lines must match; comments, blanks and section headers may
        // differ, as in the "translated section comment kept" row.
        if (ParseIniLine(original.at(i)).Kind == IniLineKind::Key)
            QVERIFY2(table.KeyPartMatches(i), qPrintable(synced.at(i)));
    }
    // The recount over the whole table is a second check through the same counter the table's
    // progress uses.
    QCOMPARE(CountProgress(table).KeysDiffer, 0);
}

QStringList ReadData(const char* name)
{
    // QFINDTESTDATA looks the file up relative to the test, and qFatal stops the whole test run
    // when it is absent rather than failing one function.
    QFile file(QFINDTESTDATA(QLatin1String("data/") + QLatin1String(name)));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing test data %s", name);
    // Splitting only on '\n' keeps a trailing empty string for a final newline and leaves any '\r'
    // of CRLF files at the line ends.
    return QString::fromUtf8(file.readAll()).split(u'\n');
}

} // namespace

class SyncByKeyTest : public QObject {
    Q_OBJECT

private slots:
    void syncs_data();
    void syncs();
    void syncsRealSizeFiles();
};

void SyncByKeyTest::syncs_data()
{
    QTest::addColumn<QStringList>("original");
    QTest::addColumn<QStringList>("translation");
    QTest::addColumn<QStringList>("synced");
    // Keys added, dropped, renamed-looking pairs, translator comments: one letter a line each.
    QTest::addColumn<QStringList>("report");

    // The added key takes its whole line, English value included, from the original, and its name
    // is reported.
    QTest::newRow("added key keeps the original's value")
        << QStringList { "[A]", "Open=Open", "New=New", "Quit=Quit" }
        << QStringList { "[A]", "Open=Öffnen", "Quit=Ende" }
        << QStringList { "[A]", "Open=Öffnen", "New=New", "Quit=Ende" }
        << QStringList { "added [A] New" };
    QTest::newRow("removed key is dropped")
        << QStringList { "[A]", "Open=Open" } << QStringList { "[A]", "Open=Öffnen", "Old=Alt" }
        << QStringList { "[A]", "Open=Öffnen" } << QStringList { "dropped [A] Old = Alt" };
    // Lines follow the original's order and take the translation's values; nothing is reported
    // since every key found its pair.
    QTest::newRow("moved key follows the original")
        << QStringList { "[A]", "b=B", "a=A" } << QStringList { "[A]", "a=1", "b=2" }
        << QStringList { "[A]", "b=2", "a=1" } << QStringList {};
    // A pair of differing keys with differing values is not treated as a rename: one is reported
    // added and the other dropped.
    QTest::newRow("renamed key with another value is no guess")
        << QStringList { "[A]", "Open=Open", "ViewLog=View log", "Quit=Quit" }
        << QStringList { "[A]", "Open=Öffnen", "ShowLog=Log zeigen", "Quit=Ende" }
        << QStringList { "[A]", "Open=Öffnen", "ViewLog=View log", "Quit=Ende" }
        << QStringList { "added [A] ViewLog", "dropped [A] ShowLog = Log zeigen" };
    // Here both keys carry the same untranslated value, so the rename is reported on top of the
    // added and dropped entries.
    QTest::newRow("renamed key with the same untranslated value looks renamed")
        << QStringList { "[A]", "MENU_FILE_VIEWLOG=View log" }
        << QStringList { "[A]", "MENU_FILE_SHOWLOG=View log" }
        << QStringList { "[A]", "MENU_FILE_VIEWLOG=View log" }
        << QStringList { "added [A] MENU_FILE_VIEWLOG", "dropped [A] MENU_FILE_SHOWLOG = View log",
               u"renamed [A] MENU_FILE_SHOWLOG → [A] MENU_FILE_VIEWLOG"_qs };
    // An equal value is not enough when the keys have little in common, unlike the row above,
    // where the keys differ in one word.
    QTest::newRow("same value under an unlike key is no guess")
        << QStringList { "[S]", "IDS_SCP_RADIO=Note" }
        << QStringList { "[S]", "IDS_DEST_NOTE=Note" }
        << QStringList { "[S]", "IDS_SCP_RADIO=Note" }
        << QStringList { "added [S] IDS_SCP_RADIO", "dropped [S] IDS_DEST_NOTE = Note" };
    // With two candidates for the dropped key, no rename is reported.
    QTest::newRow("two keys that could be the renamed one are no guess")
        << QStringList { "[A]", "Item1=Item", "Item2=Item" } << QStringList { "[A]", "Item0=Item" }
        << QStringList { "[A]", "Item1=Item", "Item2=Item" }
        << QStringList { "added [A] Item1", "added [A] Item2", "dropped [A] Item0 = Item" };
    QTest::newRow("section header with a comment")
        << QStringList { "[A]", "X=Apple", "[B] ; added 2.0", "X=Banana" }
        << QStringList { "[A]", "[B] ; added 2.0", "X=Banane" }
        << QStringList { "[A]", "X=Apple", "[B] ; added 2.0", "X=Banane" }
        << QStringList { "added [A] X" };
    // Sections pair by name with blanks trimmed and with a missing closing bracket allowed; the
    // original's header text is kept as written.
    QTest::newRow("section header with blanks and no closing bracket")
        << QStringList { "  [ A ]", "x=1", "[B", "x=2" }
        << QStringList { "[B]", "x=zwei", "[A]", "x=eins" }
        << QStringList { "  [ A ]", "x=eins", "[B", "x=zwei" } << QStringList {};
    QTest::newRow("translated section comment kept")
        << QStringList { "[B] ; added 2.0", "x=1" } << QStringList { "[B] ; neu in 2.0", "x=eins" }
        << QStringList { "[B] ; neu in 2.0", "x=eins" } << QStringList {};
    // Lines starting with '#' or ';' are comments even when they hold '='. The translation's
    // comments outside the header are reported, and the original's comment lines stay in place.
    QTest::newRow("comment lines holding an equals sign are no keys")
        << QStringList { "# a=b", "a=1", "; b=2" } << QStringList { "a=eins", "# a=x", "; b=zwei" }
        << QStringList { "# a=b", "a=eins", "; b=2" }
        << QStringList { "comment # a=x", "comment ; b=zwei" };
    // The key part up to and including '=' comes from the original and the value verbatim from the
    // translation: "  Title =" plus "Hallo" gives "  Title =Hallo".
    QTest::newRow("keys compare without blanks around them")
        << QStringList { "  Title = Hello" } << QStringList { "Title=Hallo" }
        << QStringList { "  Title =Hallo" } << QStringList {};
    // The original's header has four lines, three comments and a blank. The one translator line
    // takes the first slot, and blanks pad the rest so the line count stays four.
    QTest::newRow("translator header shorter than the original's")
        << QStringList { "; Language file", "; Version 2", "; by Example", "", "[A]", "k=v" }
        << QStringList { "; German by Anna", "[A]", "k=w" }
        << QStringList { "; German by Anna", "", "", "", "[A]", "k=w" } << QStringList {};
    // Three non-blank translator lines must fit one slot, so they are joined with single blanks
    // and the blank line is left out.
    QTest::newRow("translator header longer than the original's")
        << QStringList { "; English", "[A]", "k=v" }
        << QStringList { "; Deutsch", "; by Anna", "", "; v2", "[A]", "k=w" }
        << QStringList { "; Deutsch ; by Anna ; v2", "[A]", "k=w" } << QStringList {};
    // There are three slots for the non-blank lines x1, x2, x3 and x4: x1 and x2 keep their own
    // lines, and the last two are joined as "; x3 x4".
    QTest::newRow("longer header keeps its first lines, joins its last")
        << QStringList { "; a", "; b", "", "[A]", "k=v" }
        << QStringList { "; x1", "", "; x2", "; x3", "x4", "", "[A]", "k=w" }
        << QStringList { "; x1", "; x2", "; x3 x4", "[A]", "k=w" } << QStringList {};
    // The original has no header lines, so the translator's comment is appended to the first
    // section header after a blank.
    QTest::newRow("header carried by the first section when the original has none")
        << QStringList { "[A]", "k=v" } << QStringList { "; German by Anna", "", "[A]", "k=w" }
        << QStringList { "[A] ; German by Anna", "k=w" } << QStringList {};
    // With neither header lines nor a section header, the translator's comment has no place and is
    // reported instead.
    QTest::newRow("no place for a header before a first key")
        << QStringList { "k=v" } << QStringList { "; German by Anna", "k=w" }
        << QStringList { "k=w" } << QStringList { "comment ; German by Anna" };
    // A translation header of blank lines alone does not replace the original's header.
    QTest::newRow("translation header of blank lines leaves the original's")
        << QStringList { "; Original", "[A]" } << QStringList { "", "", "[A]" }
        << QStringList { "; Original", "[A]" } << QStringList {};
    // Repeated keys pair in order of appearance; the third k keeps the original's value and is
    // reported once as added.
    QTest::newRow("duplicate keys pair in order")
        << QStringList { "k=1", "k=2", "k=3" } << QStringList { "k=eins", "k=zwei" }
        << QStringList { "k=eins", "k=zwei", "k=3" } << QStringList { "added k" };
    QTest::newRow("section moved")
        << QStringList { "[B]", "x=X", "[A]", "x=Y" }
        << QStringList { "[A]", "x=Ypsilon", "[B]", "x=Iks" }
        << QStringList { "[B]", "x=Iks", "[A]", "x=Ypsilon" } << QStringList {};
    // The translator line replaces the first of two header slots and a blank fills the second; ";
    // checked" inside a section is reported, not kept.
    QTest::newRow("translator header kept, other comments reported")
        << QStringList { "; Language file", "; Version 2", "[A]", "k=v" }
        << QStringList { "; German by Anna", "[A]", "; checked", "k=w" }
        << QStringList { "; German by Anna", "", "[A]", "k=w" }
        << QStringList { "comment ; checked" };
    QTest::newRow("blanks around the equals sign")
        << QStringList { "Key = Value" } << QStringList { "Key= Wert" }
        << QStringList { "Key = Wert" } << QStringList {};
    // Sections and keys match regardless of case, and the original's spelling is written.
    QTest::newRow("key differs only in case")
        << QStringList { "[Main]", "FileOpen=Open" } << QStringList { "[MAIN]", "FILEOPEN=Öffnen" }
        << QStringList { "[Main]", "FileOpen=Öffnen" } << QStringList {};
    // A key of the exact case is preferred, so the other-case key is dropped.
    QTest::newRow("exact case wins over another case")
        << QStringList { "Open=Open" } << QStringList { "OPEN=Auf", "Open=Öffnen" }
        << QStringList { "Open=Öffnen" } << QStringList { "dropped OPEN = Auf" };
    QTest::newRow("translation shorter")
        << QStringList { "a=1", "", "; c", "b=2", "c=3" } << QStringList { "a=eins" }
        << QStringList { "a=eins", "", "; c", "b=2", "c=3" }
        << QStringList { "added b", "added c" };
    QTest::newRow("translation longer")
        << QStringList { "a=1" } << QStringList { "a=eins", "b=zwei", "c=drei" }
        << QStringList { "a=eins" } << QStringList { "dropped b = zwei", "dropped c = drei" };
}

void SyncByKeyTest::syncs()
{
    QFETCH(QStringList, original);
    QFETCH(QStringList, translation);
    QFETCH(QStringList, synced);
    QFETCH(QStringList, report);

    const SyncResult result = SyncByKey(original, translation);
    QCOMPARE(result.Lines, synced);
    // OriginalLine holds one entry for each output line.
    QCOMPARE(result.OriginalLine.size(), result.Lines.size());
    QStringList said;
    // Keys outside any section are shown without the bracketed prefix.
    const auto name = [](const KeyedLine& line) {
        return line.Section.isEmpty() ? line.Key : u"[%1] %2"_qs.arg(line.Section, line.Key);
    };
    // The report is flattened in the order added, dropped, renamed, comments, which is also the
    // order used in the data rows.
    for (const KeyedLine& line : result.Report.Added)
        said.append(QStringLiteral("added ") + name(line));
    for (const KeyedLine& line : result.Report.Dropped)
        said.append(QStringLiteral("dropped ") + name(line) + QStringLiteral(" = ") + line.Value);
    for (const auto& [from, to] : result.Report.Renamed)
        said.append(QStringLiteral("renamed ") + name(from) + u" → "_qs + name(to));
    for (const QString& comment : result.Report.TranslatorComments)
        said.append(QStringLiteral("comment ") + comment);
    QCOMPARE(said, report);
    VerifyLinesUp(original, result.Lines);

    // Syncing what is already synced changes nothing.
    const SyncResult again = SyncByKey(original, result.Lines);
    QCOMPARE(again.Lines, result.Lines);
    // Added only has to stay at most as large; Dropped has to be empty, since the first run
    // already removed keys the original lacks.
    QVERIFY(again.Report.Added.size() <= result.Report.Added.size());
    QVERIFY(again.Report.Dropped.isEmpty());
}

// A newer original (keys added, removed, renamed, moved) with an older translation of it, and the
// original that translation was made from.
void SyncByKeyTest::syncsRealSizeFiles()
{
    const QStringList original = ReadData("sync-original.ini");
    const QStringList translation = ReadData("sync-translation.ini");
    QVERIFY(original.size() > 300);

    const SyncResult result = SyncByKey(original, translation);
    VerifyLinesUp(original, result.Lines);
    // Made with 12 keys added, 2 renamed, 2 removed and two pairs swapped.
    QCOMPARE(result.Report.Added.size(), 14);
    QCOMPARE(result.Report.Dropped.size(), 4);
    // Translated values tell nothing about a renamed key.
    QVERIFY(result.Report.Renamed.isEmpty());
    // Changed original values can only be told with the previous original, which this call does
    // not get.
    QVERIFY(result.Report.OriginalChanged.isEmpty());
    // The pattern counts lines that contain '=' and do not start with ';' (empty lines cannot
    // match). Each such key line must be either kept or added.
    QCOMPARE(result.Report.Kept + result.Report.Added.size(),
        original.filter(QRegularExpression(QStringLiteral("^[^;].*="))).size());
    QCOMPARE(result.Lines.first(), u"; Deutsche Übersetzung von Anna Beispiel"_qs);
    QCOMPARE(SyncByKey(original, result.Lines).Lines, result.Lines);

    // The third argument, the original the translation was made from, changes only the report: the
    // lines equal those of the two-argument call.
    const SyncResult withPrevious = SyncByKey(original, translation, ReadData("sync-previous.ini"));
    QCOMPARE(withPrevious.Lines, result.Lines);
    QStringList renamed;
    // Each rename is flattened as "from>to" by bare key, without section.
    for (const auto& [from, to] : withPrevious.Report.Renamed)
        renamed.append(from.Key + u'>' + to.Key);
    QCOMPARE(renamed,
        QStringList({ "DIALOGS_OPTIONS_UPDATE_OLD>DIALOGS_OPTIONS_UPDATE_10",
            "ERRORS_OPEN_OPEN_OLD>ERRORS_OPEN_OPEN_10" }));
    QStringList changed;
    // Each entry pairs a key with the value it had in the previous original.
    for (const auto& [key, previous] : withPrevious.Report.OriginalChanged)
        changed.append(key.Key + u':' + previous);
    QCOMPARE(changed, QStringList({ "MENU_FILE_FILE_0:File", "MENU_EDIT_TOOLS_1:Edit the tools" }));
}

QTEST_GUILESS_MAIN(SyncByKeyTest)
#include "tst_syncbykey.moc"
