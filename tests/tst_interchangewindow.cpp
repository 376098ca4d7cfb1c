/*
 * Tests the window's commands for exporting a pair to a translation file and importing
 * translations back, and the table-level import beneath them. A window case starts a FormFixture
 * with an original and a translation and sets the path fixture.Messages gives as the chosen file.
 * It then triggers the command from List2's menu and checks the message shown, the lines of List2,
 * the Save button and the bytes on disk. importsIntoPairShownByKey works without the window. It
 * reads a PO with ReadDocument, matches its units against the original's lines with MatchUnits,
 * turns the values into ImportedLine edits and commits each one to a TranslationTable.
 */
#include "formfixture.h"
#include "importedlines.h"
#include "interchangeformat.h"
#include "translationtable.h"

#include <QAction>
#include <QFile>
#include <QTest>

// "Export for translation…" and "Import translations…" in the lists' menus: the pair as shown goes
// out, and translations done elsewhere come back by key as one step of undo, saved as any edit.
class InterchangeWindowTest : public QObject {
    Q_OBJECT

private slots:
    void exportsPairAsShown_data();
    void exportsPairAsShown();
    void importsAsOneStep_data();
    void importsAsOneStep();
    void refusesFiles_data();
    void refusesFiles();
    void importsIntoPairShownByKey();
    void savesImportedMissingKeyInItsPlace();
};

namespace {

// The command is looked up by its text, so the ellipsis must be the single character U+2026, not
// three dots.
const QString ExportCommand = QStringLiteral("Export for translation\u2026");
const QString ImportCommand = QStringLiteral("Import translations\u2026");

void Trigger(const Form1& form, const QString& text)
{
    // A missing or disabled command fails the row before anything is triggered.
    QAction* command = MenuCommand(form.List2, text);
    QVERIFY2(command, qPrintable(text));
    QVERIFY(command->isEnabled());
    command->trigger();
}

QByteArray TestData(const QString& name)
{
    QFile file(QFINDTESTDATA(QStringLiteral("data/window-import/") + name));
    // Missing data stops the whole test program rather than one row.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing test data %s", qPrintable(name));
    return file.readAll();
}

QStringList Targets(const TranslationDocument& document)
{
    QStringList targets;
    for (const TranslationUnit& unit : document.Units)
        targets.append(unit.Id + QLatin1Char('=') + unit.Target);
    return targets;
}

} // namespace

void InterchangeWindowTest::exportsPairAsShown_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("XLIFF") << u"Export.xlf"_qs;
    QTest::newRow("PO") << u"Export.po"_qs;
}

// An edit not saved yet goes out with the rest; the translation's file stays as it is.
void InterchangeWindowTest::exportsPairAsShown()
{
    QFETCH(QString, file);
    FormFixture fixture;
    const QByteArray translation = "[Main]\nTitle=Hallo\nOpen=Open\nQuit=Ende\n";
    Form1& form = fixture.StartLoaded("[Main]\nTitle=Hello\nOpen=Open\nQuit=Quit\n", translation);
    // Row 2 is the Open line, after [Main] and Title, so the typed text becomes Open's value
    // without being saved.
    QCOMPARE(form.List2.Selected(), 2);
    fixture.Type(form.Text4.Widget(), u"Offen"_qs);
    fixture.Messages.ExportFileAnswer = fixture.Path(file);

    Trigger(form, ExportCommand);

    // Both rows are offered the translation's name plus .xlf in its own folder, whatever format is
    // chosen afterwards.
    QCOMPARE(fixture.Messages.InterchangeStartPath, fixture.Path(u"Language.ini.xlf"_qs));
    const DocumentRead read
        = ReadDocument(fixture.FileBytes(file), *FormatOfPath(fixture.Path(file)));
    QVERIFY2(read.Ok(), qPrintable(read.Error));
    // Open goes out with the unsaved "Offen", not with the "Open" on disk.
    QCOMPARE(Targets(read.Document),
        QStringList({ u"[Main]Title=Hallo"_qs, u"[Main]Open=Offen"_qs, u"[Main]Quit=Ende"_qs }));
    QCOMPARE(fixture.Messages.Shown.last().Title, u"Export for translation"_qs);
    // The prompt's lines are joined with '\r'.
    QCOMPARE(fixture.Messages.Shown.last().Prompt,
        QStringList({ u"Exported 3 units to:"_qs, fixture.Path(file) }).join(u'\r'));
    QCOMPARE(fixture.FileBytes(u"Language.ini.New"_qs), translation);
    // Exporting is no save: the edit is still pending.
    QVERIFY(form.SaveBtn.Enabled());
}

void InterchangeWindowTest::importsAsOneStep_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("notWritten");

    const QString gone = u"The original has no such key."_qs;
    const QString changed = u"The original's text has changed since the export; it now reads "
                            "\u201CQuit\u201D."_qs;
    // The line numbers point into the imported file, which is why the PO row has others than the
    // XLIFF row.
    QTest::newRow("XLIFF, units reordered, one of another key, one of a changed original")
        << u"translated.xlf"_qs
        << QStringList { u"[Main]Gone (line 9): "_qs + gone,
               u"[Main]Quit (line 17): "_qs + changed };
    QTest::newRow("PO, a target over two strings, the same units")
        << u"translated.po"_qs
        << QStringList { u"[Main]Gone (line 10): "_qs + gone,
               u"[Main]Quit (line 20): "_qs + changed };
}

// Only the changed values change, by key, keeping their blanks and the file's line ends; one undo
// takes the whole import back, and nothing reaches the disk before Save.
void InterchangeWindowTest::importsAsOneStep()
{
    QFETCH(QString, file);
    QFETCH(QStringList, notWritten);
    FormFixture fixture;
    const QByteArray translation = TestData(u"Language.ini.New"_qs);
    Form1& form = fixture.StartLoaded(TestData(u"Language.ini"_qs), translation);
    const QStringList loaded = Lines(form.List2);
    fixture.Messages.ImportFileAnswer = fixture.WriteFile(file, TestData(file));

    Trigger(form, ImportCommand);

    // "Open = Öffnen" keeps the blanks around '=' of its line, and Text4 shows the value with its
    // leading blank.
    QCOMPARE(Lines(form.List2),
        QStringList({ u"[Main]"_qs, u"Title=Hallo"_qs, u"Open = \u00D6ffnen"_qs,
            u"Save=Speichern"_qs, u"Quit=Ende"_qs, u"Help=Help"_qs }));
    QCOMPARE(form.Text4.Text(), u" \u00D6ffnen"_qs);
    QCOMPARE(fixture.Messages.Shown.last().Title, u"Import translations"_qs);
    // Imported ids come first, then an empty line and the units not written, each with its reason.
    QCOMPARE(fixture.Messages.Shown.last().Prompt,
        (QStringList { u"2 values imported from:"_qs, fixture.Path(file), u"[Main]Save"_qs,
             u"[Main]Open"_qs, QString(), u"Not written:"_qs }
            + notWritten)
            .join(u'\r'));
    QCOMPARE(fixture.FileBytes(u"Language.ini.New"_qs), translation);
    QVERIFY(form.SaveBtn.Enabled());

    // One Ctrl+Z brings back every line as loaded, and Save turns off because nothing differs from
    // the disk.
    QTest::keyClick(form.Text4.Widget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Lines(form.List2), loaded);
    QVERIFY(!form.SaveBtn.Enabled());
    // Ctrl+Shift+Z redoes the whole import again.
    QTest::keyClick(form.Text4.Widget(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(form.List2.Line(3), u"Save=Speichern"_qs);

    fixture.Click(form.SaveBtn.Widget());
    // expected.ini.New holds the line ends and blanks the imported file must keep.
    QCOMPARE(fixture.FileBytes(u"Language.ini.New"_qs), TestData(u"expected.ini.New"_qs));
}

void InterchangeWindowTest::refusesFiles_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("file");
    // Null: no such file.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("said");
    QTest::addColumn<QString>("reason");

    // The export row leaves bytes null because the export itself would write the file.
    QTest::newRow("export to a name of no known format")
        << ExportCommand << u"Language.txt"_qs << QByteArray() << u"Not exported:"_qs
        << u"The file's name must end in .xlf, .xliff or .po."_qs;
    QTest::newRow("import from a name of no known format")
        << ImportCommand << u"Language.txt"_qs << QByteArray("x") << u"Not imported:"_qs
        << u"The file's name must end in .xlf, .xliff or .po."_qs;
    QTest::newRow("import from a file not there")
        << ImportCommand << u"de.po"_qs << QByteArray() << u"Not imported:"_qs
        << u"The file cannot be read."_qs;
    // Only the start of the reason is checked, so the row asks no more than the line where reading
    // failed.
    QTest::newRow("import from a PO file cut off in a string")
        << ImportCommand << u"de.po"_qs << QByteArray("msgctxt \"[A]b\"\nmsgid \"2\nmsgstr \"\"\n")
        << u"Not imported:"_qs << u"Line 2: "_qs;
    QTest::newRow("import from an XLIFF file declaring a document type")
        << ImportCommand << u"de.xlf"_qs
        << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE xliff [<!ENTITY e \"x\">]>\n<xliff/>\n")
        << u"Not imported:"_qs << u"Line 2: The file declares a document type"_qs;
}

// A file that cannot be written or read is named with its reason, and the pair stays as it was.
void InterchangeWindowTest::refusesFiles()
{
    QFETCH(QString, command);
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, said);
    QFETCH(QString, reason);
    FormFixture fixture;
    Form1& form = fixture.StartLoaded("[A]\nb=2\n", "[A]\nb=3\n");
    // Both answers get the same path, so whichever command runs receives it.
    const QString path = bytes.isNull() ? fixture.Path(file) : fixture.WriteFile(file, bytes);
    fixture.Messages.ExportFileAnswer = path;
    fixture.Messages.ImportFileAnswer = path;

    Trigger(form, command);

    const QStringList prompt = fixture.Messages.Shown.last().Prompt.split(u'\r');
    QCOMPARE(prompt.value(0), said);
    QCOMPARE(prompt.value(1), path);
    // The reason is matched as a prefix, as the rows of refusesFiles_data give only its start.
    QVERIFY2(prompt.value(2).startsWith(reason), qPrintable(prompt.value(2)));
    QCOMPARE(fixture.Messages.Shown.last().Code, int(MessageBox::Critical));
    QCOMPARE(Lines(form.List2), QStringList({ u"[A]"_qs, u"b=3"_qs }));
    QVERIFY(!form.SaveBtn.Enabled());
    // A refused export creates no file, and a refused import leaves its file where it was.
    QCOMPARE(QFile::exists(path), !bytes.isNull());
}

// A translation that does not line up with its original is shown by key: a key it lacks is a row
// of the original's, and the value imported into it is inserted where the key belongs.
void InterchangeWindowTest::importsIntoPairShownByKey()
{
    TranslationTable table;
    // The translation has a comment, another order and lacks "two", so its lines cannot pair by
    // position and the table shows them by key.
    table.PairLines({ u"[A]"_qs, u"one=One"_qs, u"two = Two"_qs, u"three=Three"_qs },
        { u"; Meine Kommentare"_qs, u"[A]"_qs, u"three=Drei"_qs, u"one=Eins"_qs });
    QVERIFY(table.Rows().ByKey());
    const DocumentRead read = ReadDocument("msgctxt \"[A]two\"\nmsgid \"Two\"\nmsgstr \"Zwei\"\n\n"
                                           "msgctxt \"[A]three\"\nmsgid \"Three\"\nmsgstr \"3\"\n",
        InterchangeFormat::Po);
    QVERIFY2(read.Ok(), qPrintable(read.Error));
    // "UTF-8" is the encoding given to MatchUnits for the original's lines.
    const ImportedUnits matched = MatchUnits(read.Document, table.OriginalLines().Lines(), "UTF-8");
    QList<RefusedUnit> refused = matched.Refused;

    // refused is passed as a list ImportedLines may change; after the import it must be empty.
    const QList<ImportedLine> lines = ImportedLines(table, matched.Values, refused);
    for (const ImportedLine& line : lines)
        QVERIFY(table.CommitLine(line.Row, line.After));

    QVERIFY(refused.isEmpty());
    // "three=3" changes in place, and "one=Eins" stays. "two" follows "one" in the original, and
    // "one" is the translation's last line, so "two = Zwei" comes at the end with the original
    // line's " = ".
    QCOMPARE(table.EditedTranslation().Lines,
        QStringList({ u"; Meine Kommentare"_qs, u"[A]"_qs, u"three=3"_qs, u"one=Eins"_qs,
            u"two = Zwei"_qs }));
}

// The same through the window: the translation keeps its own order and header, and the key it
// lacked is written after its neighbour of the original.
void InterchangeWindowTest::savesImportedMissingKeyInItsPlace()
{
    FormFixture fixture;
    Form1& form = fixture.StartLoaded("[A]\none=One\ntwo = Two\nthree=Three\n",
        "; Meine Kommentare\r\n[A]\r\nthree=Drei\r\none=Eins\r\n");
    QVERIFY(form.Table().Rows().ByKey());
    fixture.Messages.ImportFileAnswer = fixture.WriteFile(u"de.po"_qs,
        "msgctxt \"[A]two\"\nmsgid \"Two\"\nmsgstr \"Zwei\"\n\n"
        "msgctxt \"[A]three\"\nmsgid \"Three\"\nmsgstr \"3\"\n");

    Trigger(form, ImportCommand);
    fixture.Click(form.SaveBtn.Widget());

    // The inserted line takes the translation's CR LF, not the LF of the original or of the PO
    // file.
    QCOMPARE(fixture.FileBytes(u"Language.ini.New"_qs),
        QByteArray("; Meine Kommentare\r\n[A]\r\nthree=3\r\none=Eins\r\ntwo = Zwei\r\n"));
}

QTEST_MAIN(InterchangeWindowTest)
#include "tst_interchangewindow.moc"
