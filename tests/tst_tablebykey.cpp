/*
 * Exercises TranslationTable when it pairs an original with a translation by key. It covers which
 * rows are shown, their markers and editability, the progress text, and how committed values
 * become the translation's lines. It also checks that undo, save and replacing the lines keep
 * EditedTranslation in step. PairLines is called before anything is read from the table, and
 * SetNewFormat comes before it where an encoding matters. Helpers flatten markers and editability
 * into one letter per row, and Commit goes through CommittedLine then CommitLine.
 */
#include "translationtable.h"

#include <QTest>

namespace {

// A letter a row, in the order of LineMarker: none, key differs, no original line, problems, not
// translated, original changed.
QString MarkerLetters(const TranslationTable& table)
{
    static const QString letters = QStringLiteral(".KOMPTC");
    QString markers;
    for (int row = 0; row < table.EntryCount(); ++row)
        markers += letters.at(int(table.MarkerOf(row)));
    return markers;
}

// Commits as the window does: the line a value makes, written into the table.
bool Commit(TranslationTable& table, int row, const QString& value)
{
    // Commit is false either when CommittedLine gives no line or when CommitLine writes nothing.
    // The data expect false for an original's section header and for a missing key given the
    // original's own value.
    const std::optional<QString> line = table.CommittedLine(row, value);
    return line && table.CommitLine(row, *line);
}

QString EditableLetters(const TranslationTable& table)
{
    QString letters;
    // 'E' marks a row the user may edit, '-' one that is shown only.
    for (int row = 0; row < table.EntryCount(); ++row)
        letters += table.ViewEntry(row).Editable ? u'E' : u'-';
    return letters;
}

} // namespace

class TableByKeyTest : public QObject {
    Q_OBJECT

private slots:
    void showsRows_data();
    void showsRows();
    void commits_data();
    void commits();
    void takesBackAnEdit();
    void goesOnFromWhatWasSaved();
    void replacingTheLinesMakesThemTheFile();
};

void TableByKeyTest::showsRows_data()
{
    QTest::addColumn<QStringList>("original");
    QTest::addColumn<QStringList>("translation");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("markers");
    QTest::addColumn<QString>("editable");
    QTest::addColumn<QString>("progress");

    // A translation that already lines up keeps its own lines. Quit=Quit equals the original and
    // is marked T. Progress then counts differing keys instead of saying "paired by key".
    QTest::newRow("a pair that lines up stays line for line")
        << QStringList { "; English", "[A]", "Open=Open", "Quit=Quit" }
        << QStringList { "; Deutsch", "[A]", "Open=Öffnen", "Quit=Quit" }
        << QStringList { "; Deutsch", "[A]", "Open=Öffnen", "Quit=Quit" } << "...T"
        << "--EE"
        << "1 of 2 values translated, 0 keys differ, 0 problems";
    // The original's header is shown in its place, and the translator's two header lines go below
    // all rows as editable rows.
    QTest::newRow("a translator's longer header goes below")
        << QStringList { "; English", "[A]", "Open=Open" }
        << QStringList { "; Deutsch", "; by Anna", "[A]", "Open=Öffnen" }
        << QStringList { "; English", "[A]", "Open=Öffnen", "; Deutsch", "; by Anna" } << "....."
        << "--EEE"
        << "1 of 1 values translated, paired by key, 0 keys missing, 0 obsolete keys, 0 problems";
    QTest::newRow("a translator's shorter header")
        << QStringList { "; English", "; version 2", "[A]", "Open=Open" }
        << QStringList { "[A]", "Open=Öffnen" }
        << QStringList { "; English", "; version 2", "[A]", "Open=Öffnen" } << "...."
        << "---E"
        << "1 of 1 values translated, paired by key, 0 keys missing, 0 obsolete keys, 0 problems";
    // The translation's own comment moves below, and its "Key = Value" spacing is kept in the
    // rows.
    QTest::newRow("own comments, Key = Value spacing")
        << QStringList { "[A]", "Open=Open", "Quit=Quit" }
        << QStringList { "[A]", "; mine", "Open = Öffnen", "Quit = Ende" }
        << QStringList { "[A]", "Open = Öffnen", "Quit = Ende", "; mine" } << "...."
        << "-EEE"
        << "2 of 2 values translated, paired by key, 0 keys missing, 0 obsolete keys, 0 problems";
    // Missing keys and the missing section show the original's lines, and the missing keys are
    // marked M. The translation's trailing blank stays last.
    QTest::newRow("missing keys in an existing and a missing section")
        << QStringList { "[A]", "Open=Open", "New=New", "[B]", "Help=Help" }
        << QStringList { "[A]", "Open=Öffnen", "" }
        << QStringList { "[A]", "Open=Öffnen", "New=New", "[B]", "Help=Help", "" } << "..M.M."
        << "-EE-EE"
        << "1 of 3 values translated, paired by key, 2 keys missing, 0 obsolete keys, 0 problems";
    // The obsolete key and "open", which repeats Open in another case, go below and are marked O;
    // the repeat is counted as a key twice.
    QTest::newRow("obsolete and repeated keys go below")
        << QStringList { "[A]", "Open=Open" }
        << QStringList { "[A]", "Old=Alt", "Open=Öffnen", "open=Auf" }
        << QStringList { "[A]", "Open=Öffnen", "Old=Alt", "open=Auf" } << "..OO"
        << "-EEE"
        << "1 of 1 values translated, paired by key, 0 keys missing, 1 obsolete key, 1 key "
           "twice, 0 problems";
    // Three problems in all: Open loses its "%1" and cannot be written in windows-1252, and Quit
    // cannot be written in windows-1252. Both rows are marked P.
    QTest::newRow("each problem of a line counts")
        << QStringList { "[A]", "Open=Open %1", "Quit=Quit" }
        << QStringList { "[A]", "Open=Открыть", "Quit=Выход" }
        << QStringList { "[A]", "Open=Открыть", "Quit=Выход" } << ".PP"
        << "-EE"
        << "2 of 2 values translated, 0 keys differ, 3 problems";
    // Characters of the original that windows-1252 lacks are not counted, since only the
    // translation is written in that encoding.
    QTest::newRow("an original's text the translation's encoding lacks is no problem of it")
        << QStringList { "; Ж 2024", "Open=Open Ж" } << QStringList { "Quit=Ende" }
        << QStringList { "; Ж 2024", "Open=Open Ж", "Quit=Ende" } << ".MO"
        << "-EE"
        << "0 of 1 values translated, paired by key, 1 key missing, 1 obsolete key, 0 problems";
}

void TableByKeyTest::showsRows()
{
    QFETCH(QStringList, original);
    QFETCH(QStringList, translation);

    TranslationTable table;
    FileFormat ascii;
    // A single-byte encoding makes characters outside it countable as problems.
    ascii.Encoding = "windows-1252";
    table.SetNewFormat(ascii);
    table.PairLines(original, translation);
    QTEST(table.NewLines().Lines(), "rows");
    QTEST(MarkerLetters(table), "markers");
    QTEST(EditableLetters(table), "editable");
    QTEST(DescribeProgress(table.CurrentProgress()).join(QStringLiteral(", ")), "progress");
    // The progress the table keeps must equal a full recount.
    QCOMPARE(table.CurrentProgress(), CountProgress(table));
    // Pairing alone must not change what would be saved.
    QCOMPARE(table.EditedTranslation().Lines, translation);
}

void TableByKeyTest::commits_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QStringList>("saved");

    // Rows: [A], Open, New (missing), Quit, [B] (missing), Help (missing), "; mine", Old=Alt.
    QTest::newRow("a value of the translation's own line")
        << 1 << "Auf" << true
        << QStringList { "; mine", "[A]", "Open = Auf", "Quit=Ende", "Old=Alt" };
    // The inserted line goes right after Open, in the translation's own order, not the original's.
    QTest::newRow("a missing key goes after the key before it")
        << 2 << "Neu" << true
        << QStringList { "; mine", "[A]", "Open = Öffnen", "New=Neu", "Quit=Ende", "Old=Alt" };
    QTest::newRow("the original's own value for a missing key inserts nothing")
        << 2 << "New" << false
        << QStringList { "; mine", "[A]", "Open = Öffnen", "Quit=Ende", "Old=Alt" };
    // The missing section [B] is appended after the obsolete key, at the end of the file.
    QTest::newRow("a missing key of a missing section adds the section at the end")
        << 5 << "Hilfe" << true
        << QStringList { "; mine", "[A]", "Open = Öffnen", "Quit=Ende", "Old=Alt", "[B]",
               "Help=Hilfe" };
    QTest::newRow("an own comment is edited whole")
        << 6 << "; Anna's" << true
        << QStringList { "; Anna's", "[A]", "Open = Öffnen", "Quit=Ende", "Old=Alt" };
    // Editing an obsolete row changes only its value.
    QTest::newRow("an obsolete key keeps its key")
        << 7 << "Weg" << true
        << QStringList { "; mine", "[A]", "Open = Öffnen", "Quit=Ende", "Old=Weg" };
    // Row 4 is the original's [B] header of a missing section, which gives no line to commit.
    QTest::newRow("an original's section header is not edited")
        << 4 << "x" << false
        << QStringList { "; mine", "[A]", "Open = Öffnen", "Quit=Ende", "Old=Alt" };
}

void TableByKeyTest::commits()
{
    QFETCH(int, row);
    QFETCH(QString, value);

    TranslationTable table;
    table.PairLines({ "[A]", "Open=Open", "New=New", "Quit=Quit", "[B]", "Help=Help" },
        { "; mine", "[A]", "Open = Öffnen", "Quit=Ende", "Old=Alt" });
    QTEST(Commit(table, row, value), "changed");
    QTEST(table.EditedTranslation().Lines, "saved");
}

// An undo writes the row's text as it was: the file is saved as read.
void TableByKeyTest::takesBackAnEdit()
{
    const QStringList translation { "[A]", "Quit=Ende" };
    TranslationTable table;
    table.PairLines({ "[A]", "Open=Open", "Quit=Quit" }, translation);
    // Before the commit, the missing key's row shows the original's line "Open=Open".
    const QString before = table.NewLines().Line(1);
    QVERIFY(Commit(table, 1, QStringLiteral("Öffnen")));
    QCOMPARE(table.CurrentProgress().MissingKeys, 0);
    QCOMPARE(table.EditedTranslation().Lines, QStringList({ "[A]", "Open=Öffnen", "Quit=Ende" }));
    // Writing the old text back returns MissingKeys to 1 and makes the saved lines equal the
    // translation as read, so no line is inserted.
    QVERIFY(table.NewLines().SetLine(1, before));
    QCOMPARE(table.CurrentProgress().MissingKeys, 1);
    QCOMPARE(table.EditedTranslation().Lines, translation);
}

// After a save, the lines saved are the lines as read: a key inserted is the translation's own.
void TableByKeyTest::goesOnFromWhatWasSaved()
{
    TranslationTable table;
    table.PairLines({ "[A]", "Open=Open", "Quit=Quit" }, { "; mine", "[A]", "Quit=Ende" });
    QVERIFY(Commit(table, 1, QStringLiteral("Öffnen")));
    const EditedLines saved = table.EditedTranslation();
    // ReadLine maps each saved line to its index in the translation as read; -1 marks the inserted
    // Open line.
    QCOMPARE(saved.ReadLine, QVector<int>({ 0, 1, -1, 2 }));
    const QStringList rows = table.NewLines().Lines();
    // TakeSaved makes the saved lines the new lines as read, while the rows stay unchanged.
    table.TakeSaved(saved.Lines);
    QCOMPARE(table.NewLines().Lines(), rows);
    QVERIFY(Commit(table, 2, QStringLiteral("Schluss")));
    const EditedLines again = table.EditedTranslation();
    QCOMPARE(again.Lines, QStringList({ "; mine", "[A]", "Open=Öffnen", "Quit=Schluss" }));
    QCOMPARE(again.ReadLine, QVector<int>({ 0, 1, 2, 3 }));
}

// Lines put in place of the rows (a sync to the original's layout) are saved as they are.
void TableByKeyTest::replacingTheLinesMakesThemTheFile()
{
    TranslationTable table;
    table.PairLines({ "[A]", "Open=Open", "Quit=Quit" }, { "; mine", "[A]", "Quit=Ende" });
    // The key-paired rows and their lines are kept so RestoreRows can put them back.
    const PairRows byKey = table.Rows();
    const QStringList rows = table.NewLines().Lines();
    // Assigning lines wholesale ends pairing by key, and the lines are then saved as they are.
    table.NewLines().Assign({ "[A]", "Open=Open", "Quit=Ende" });
    QVERIFY(!table.Rows().ByKey());
    QCOMPARE(table.EditedTranslation().Lines, QStringList({ "[A]", "Open=Open", "Quit=Ende" }));
    // Restoring brings back pairing by key, and what would be saved returns to the translation as
    // read.
    table.RestoreRows(byKey, rows);
    QVERIFY(table.Rows().ByKey());
    QCOMPARE(table.EditedTranslation().Lines, QStringList({ "; mine", "[A]", "Quit=Ende" }));
}

QTEST_MAIN(TableByKeyTest)
#include "tst_tablebykey.moc"
