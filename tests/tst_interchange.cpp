/*
 * Tests how an original and translation language-file pair becomes translation units, and how
 * those units are written and read as XLIFF and PO. Describe flattens each unit to "id | source |
 * target | state", plus notes and the previous source, so rows compare plain strings. ExportPair
 * and ExportPairFiles build units from line lists, WriteDocument and ReadDocument round-trip them,
 * and QuotedPoString and UnquotedPoString convert single PO strings. ReadDocument must also refuse
 * malformed input and report the line. VerifyReads serves both read tests, taking its bytes and
 * units from the current data row.
 */
#include "interchangeformat.h"
#include "pairexport.h"
#include "postrings.h"

#include <QTest>

// These enums become data columns through QFETCH.
Q_DECLARE_METATYPE(InterchangeFormat)
Q_DECLARE_METATYPE(UnitState)

namespace {

QString Describe(const TranslationUnit& unit)
{
    // Indexed by the state's integer value, so the order here follows UnitState's.
    const char* states[] = { "needs translation", "needs review", "translated" };
    // For example "[A]K | a | b | translated". An empty target leaves two blanks between bars.
    QString text
        = QStringLiteral("%1 | %2 | %3 | %4")
              .arg(unit.Id, unit.Source, unit.Target, QLatin1String(states[int(unit.State)]));
    // Notes are joined with '/', and the note and previous-source parts appear only when present.
    if (!unit.Notes.isEmpty())
        text += QStringLiteral(" | notes: ") + unit.Notes.join(u'/');
    if (!unit.PreviousSource.isEmpty())
        text += QStringLiteral(" | was: ") + unit.PreviousSource;
    return text;
}

QStringList Describe(const TranslationDocument& document)
{
    QStringList units;
    for (const TranslationUnit& unit : document.Units)
        units.append(Describe(unit));
    return units;
}

// The units read from the row's bytes are the row's units.
void VerifyReads(InterchangeFormat format)
{
    // QFETCH reads the row of the test function that called this helper.
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, units);
    const DocumentRead read = ReadDocument(bytes, format);
    // On failure, the message gives the reported line and error.
    QVERIFY2(read.Ok(), qPrintable(QStringLiteral("%1: %2").arg(read.ErrorLine).arg(read.Error)));
    QCOMPARE(Describe(read.Document), units);
}

} // namespace

class InterchangeTest : public QObject {
    Q_OBJECT

private slots:
    void exportsPair_data();
    void exportsPair();
    void writesAndReadsBack_data();
    void writesAndReadsBack();
    void quotesPoStrings_data();
    void quotesPoStrings();
    void readsPo_data();
    void readsPo();
    void readsXliff_data();
    void readsXliff();
    void refusesFiles_data();
    void refusesFiles();
    void leavesOutWhatXmlCannotCarry();
};

void InterchangeTest::exportsPair_data()
{
    QTest::addColumn<QStringList>("original");
    QTest::addColumn<QStringList>("translation");
    QTest::addColumn<QStringList>("previous");
    QTest::addColumn<QStringList>("units");

    // Comment lines directly above a key, whether they start with ';' or '#', become that key's
    // notes in order. The file header, which sits before a blank line and the section, is attached
    // to no key. Ids are "[section]key".
    QTest::newRow("sections and comments above the key")
        << QStringList { "; file header", "", "[Main]", "; Shown on the title bar", "# second note",
               "Title=Hello", "[Other]", "Title=Other" }
        << QStringList { "[Main]", "Title=Hallo", "[Other]", "Title=Anders" } << QStringList {}
        << QStringList { "[Main]Title | Hello | Hallo | translated | notes: Shown on the title "
                         "bar/second note",
               "[Other]Title | Other | Anders | translated" };
    // The units hold values with their surrounding blanks and tab removed.
    QTest::newRow("blanks around the value stay in the file")
        << QStringList { "Key = Value  ", "Tab=\tText" } << QStringList { "Key = Wert", "Tab=\tT" }
        << QStringList {}
        << QStringList { "[]Key | Value | Wert | translated", "[]Tab | Text | T | translated" };
    // A second "K" becomes "K#2", so the literal "K#2" moves on to "K#2#2". Every id stays unique.
    QTest::newRow("repeated key and a key that looks like its id")
        << QStringList { "[A]", "K=one", "K=two", "K#2=three" }
        << QStringList { "[A]", "K=eins", "K=zwei", "K#2=drei" } << QStringList {}
        << QStringList { "[A]K | one | eins | translated", "[A]K#2 | two | zwei | translated",
               "[A]K#2#2 | three | drei | translated" };
    // A key missing from the translation, a value equal to the original, blanks, empty quotes all
    // need translation, and each has an empty target. "Nothing", empty on both sides, gives no
    // unit. "Spaced = Same" matches "Spaced=Same" after trimming.
    QTest::newRow("missing, untranslated and empty values need translation")
        << QStringList { "[A]", "Missing=Gone", "Same=Same", "Blank=Text", "Quoted=Text",
               "Nothing=", "Spaced = Same" }
        << QStringList { "[A]", "Same=Same", "Blank= ", "Quoted=\"\"", "Nothing=", "Spaced=Same" }
        << QStringList {}
        << QStringList { "[A]Missing | Gone |  | needs translation",
               "[A]Same | Same |  | needs translation", "[A]Blank | Text |  | needs translation",
               "[A]Quoted | Text |  | needs translation",
               "[A]Spaced | Same |  | needs translation" };
    // The previous original differs only for Open, so only Open needs review and carries "was:
    // Open".
    QTest::newRow("changed original needs review with the text it was")
        << QStringList { "[A]", "Open=Open file", "Quit=Quit" }
        << QStringList { "[A]", "Open=Öffnen", "Quit=Ende" }
        << QStringList { "[A]", "Open=Open", "Quit=Quit" }
        << QStringList { "[A]Open | Open file | Öffnen | needs review | was: Open",
               "[A]Quit | Quit | Ende | translated" };
    // "[a]" and "B" in the translation pair with "[A]" and "b", and the ids keep the original's
    // case.
    QTest::newRow("keys pair by name, not by place, and ignoring case")
        << QStringList { "[A]", "a=A", "b=B" } << QStringList { "[a]", "B=2", "A=1" }
        << QStringList {}
        << QStringList { "[A]a | A | 1 | translated", "[A]b | B | 2 | translated" };
    // Backslash escapes, placeholders and markup pass through as literal text.
    QTest::newRow("escapes and placeholders as text")
        << QStringList { "Msg=Line %n\\n%1 & <b>\"x\"" } << QStringList { "Msg=Zeile %n\\n%1" }
        << QStringList {}
        << QStringList { "[]Msg | Line %n\\n%1 & <b>\"x\" | Zeile %n\\n%1 | translated" };
}

void InterchangeTest::exportsPair()
{
    QFETCH(QStringList, original);
    QFETCH(QStringList, translation);
    QFETCH(QStringList, previous);
    QFETCH(QStringList, units);
    QCOMPARE(Describe(ExportPair(original, translation, previous)), units);
}

void InterchangeTest::writesAndReadsBack_data()
{
    QTest::addColumn<InterchangeFormat>("format");
    QTest::newRow("XLIFF") << InterchangeFormat::Xliff;
    QTest::newRow("PO") << InterchangeFormat::Po;
}

void InterchangeTest::writesAndReadsBack()
{
    QFETCH(InterchangeFormat, format);
    // The expected values show the file name taken from the translation's path, and the languages
    // taken from English.ini and pt_BR.ini as "en" and "pt-BR".
    const TranslationDocument written = ExportPairFiles(QStringLiteral("lang/English.ini"),
        { "; Language file", "[Main]", "; A note with \"quotes\" & <tags>", "Title=Hello %n\\n",
            "Tab=a\tb", "Quote=\"x\" \\\\ y", "Missing=Not here", "Open=Open file",
            "Unicode=Ünïcode ✓" },
        QStringLiteral("lang/pt_BR.ini"),
        { "[Main]", "Title=Olá %n\\n", "Tab=c\td", "Quote=\"y\" \\\\ z", "Open=Abrir",
            "Unicode=Ünïcode ✓ 😀" },
        { "[Main]", "Open=Open" });
    QCOMPARE(written.FileName, QStringLiteral("pt_BR.ini"));
    QCOMPARE(written.SourceLanguage, QStringLiteral("en"));
    QCOMPARE(written.TargetLanguage, QStringLiteral("pt-BR"));

    // Describe compares ids, texts, states, notes and previous sources after a write and a read in
    // the row's format.
    const DocumentRead read
        = ReadDocument(WriteDocument(written, format, QDateTime::currentDateTimeUtc()), format);
    QVERIFY2(read.Ok(), qPrintable(read.Error));
    QCOMPARE(Describe(read.Document), Describe(written));
    // The reader records the line in the written file where each unit starts.
    QVERIFY(read.Document.Units.at(0).FileLine > 0);
}

void InterchangeTest::quotesPoStrings_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("quoted");
    QTest::newRow("plain") << "Open file"
                           << "\"Open file\"";
    // The value's backslash is doubled, so the two characters "\n" survive and do not turn into a
    // line break.
    QTest::newRow("escape in the value stays two characters") << "a\\nb"
                                                              << "\"a\\\\nb\"";
    QTest::newRow("quotation marks") << "say \"hi\""
                                     << "\"say \\\"hi\\\"\"";
    QTest::newRow("tab") << "a\tb"
                         << "\"a\\tb\"";
    // A control character other than tab is written as an octal escape.
    QTest::newRow("other control character") << u"a\u0001b"_qs << "\"a\\001b\"";
    QTest::newRow("non-ASCII as it is") << "Ünï ✓"
                                        << "\"Ünï ✓\"";
}

void InterchangeTest::quotesPoStrings()
{
    QFETCH(QString, text);
    QFETCH(QString, quoted);
    QCOMPARE(QuotedPoString(text), quoted);
    // Unquoting must give back exactly the text that was quoted.
    QCOMPARE(UnquotedPoString(quoted), std::optional<QString>(text));
}

void InterchangeTest::readsPo_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("units");

    // The header entry has an empty msgid and yields no unit.
    const QByteArray header = "msgid \"\"\nmsgstr \"\"\n\"Language: de\\n\"\n\n";
    // Adjacent strings are concatenated, so the context "[A]" + "Key" becomes the id "[A]Key".
    QTest::newRow("strings over several lines, as other tools wrap them") << header
            + "msgctxt \"[A]\"\n\"Key\"\nmsgid \"\"\n\"Hello \"\n\"world\"\nmsgstr \"\"\n\"Hallo "
              "\"\n\"Welt\"\n" << QStringList { "[A]Key | Hello world | Hallo Welt | translated" };
    // "fuzzy" counts even among other flags. "#| msgid" supplies the previous source.
    QTest::newRow("fuzzy with its previous text, among other flags") << header
            + "#, c-format, fuzzy\n#| msgid \"Old\"\nmsgctxt \"[A]K\"\nmsgid \"New\"\nmsgstr "
              "\"Neu\"\n" << QStringList { "[A]K | New | Neu | needs review | was: Old" };
    // The previous context is not part of the result. The wrapped previous msgid is joined into
    // "Old text".
    QTest::newRow("previous context and a wrapped previous text")
        << header
            + "#, fuzzy\n#| msgctxt \"\"\n#| \"[A]Old\"\n#| msgid \"\"\n#| \"Old \"\n#| \"text\"\n"
              "msgctxt \"[A]K\"\nmsgid \"New\"\nmsgstr \"Neu\"\n"
        << QStringList { "[A]K | New | Neu | needs review | was: Old text" };
    QTest::newRow("empty msgstr needs translation")
        << header + "msgctxt \"[A]K\"\nmsgid \"New\"\nmsgstr \"\"\n"
        << QStringList { "[A]K | New |  | needs translation" };
    // "#~" entries and other comment lines are skipped.
    QTest::newRow("obsolete entries and other comments are no units")
        << header
            + "# translator\n#: ref\nmsgctxt \"[A]K\"\nmsgid \"A\"\nmsgstr \"B\"\n\n#~ msgctxt "
              "\"[A]Old\"\n#~ msgid \"X\"\n#~ msgstr \"Y\"\n"
        << QStringList { "[A]K | A | B | translated" };
    // No header, no blank lines and CR LF line ends. Each msgctxt starts a new entry.
    QTest::newRow("entries without blank lines between, CR LF line ends")
        << QByteArray(
               "msgctxt \"[A]a\"\r\nmsgid \"1\"\r\nmsgstr \"x\"\r\nmsgctxt \"[A]b\"\r\nmsgid "
               "\"2\"\r\nmsgstr \"y\"\r\n")
        << QStringList { "[A]a | 1 | x | translated", "[A]b | 2 | y | translated" };
    QTest::newRow("byte order mark")
        << QByteArray("\xEF\xBB\xBFmsgctxt \"[A]a\"\nmsgid \"1\"\nmsgstr \"x\"\n")
        << QStringList { "[A]a | 1 | x | translated" };
}

void InterchangeTest::readsPo()
{
    VerifyReads(InterchangeFormat::Po);
}

void InterchangeTest::readsXliff_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("units");

    const QByteArray start = "<?xml version=\"1.0\"?>\n<xliff version=\"1.2\" "
                             "xmlns=\"urn:oasis:names:tc:xliff:document:1.2\"><file "
                             "source-language=\"en\" datatype=\"plaintext\"><body>\n";
    const QByteArray end = "</body></file></xliff>\n";
    // With only an id, the id serves as the unit's id. approved="yes" with no state means
    // translated.
    QTest::newRow("id alone, as lconvert writes it back, approved without a state") << start
            + "<trans-unit id=\"[A]K\" approved=\"yes\"><source>a</source><target>b</target>"
              "</trans-unit>"
            + end << QStringList { "[A]K | a | b | translated" };
    // resname wins over id when both are present.
    QTest::newRow("resname before id") << start
            + "<trans-unit id=\"7\" resname=\"[A]K\"><source>a</source><target "
              "state=\"final\">b</target></trans-unit>"
            + end << QStringList { "[A]K | a | b | translated" };
    // "needs-translation" and "new" map to needs translation, and "needs-review-l10n" maps to
    // needs review. A unit with no target needs translation and gets an empty target.
    QTest::newRow("states") << start
            + "<trans-unit id=\"1\"><source>a</source><target "
              "state=\"needs-translation\">b</target></trans-unit>"
              "<trans-unit id=\"2\"><source>a</source><target state=\"new\">b</target></trans-unit>"
              "<trans-unit id=\"3\"><source>a</source><target "
              "state=\"needs-review-l10n\">b</target></trans-unit>"
              "<trans-unit id=\"4\"><source>a</source></trans-unit>"
            + end
                            << QStringList { "1 | a | b | needs translation",
                                   "2 | a | b | needs translation", "3 | a | b | needs review",
                                   "4 | a |  | needs translation" };
    // The text inside <g> is kept without the tags. alt-trans is ignored, and <note> becomes a
    // note.
    QTest::newRow("units in groups, alternatives and <g> skipped over") << start
            + "<group><trans-unit id=\"[A]K\"><source>a <g id=\"1\">bold</g></source>"
              "<target>b <g id=\"1\">fett</g></target><alt-trans><source>x</source>"
              "<target>y</target></alt-trans><note>n</note></trans-unit></group>"
            + end << QStringList { "[A]K | a bold | b fett | translated | notes: n" };
    // Character references and CDATA are read as their text.
    QTest::newRow("character references and CDATA") << start
            + "<trans-unit id=\"[A]K\"><source>&lt;&#x263A;</source><target><![CDATA[<b>]]>"
              "</target></trans-unit>"
            + end << QStringList { u"[A]K | <\u263A | <b> | translated"_qs };
}

void InterchangeTest::readsXliff()
{
    VerifyReads(InterchangeFormat::Xliff);
}

void InterchangeTest::refusesFiles_data()
{
    QTest::addColumn<InterchangeFormat>("format");
    QTest::addColumn<QByteArray>("bytes");
    // The line ReadDocument must report, counted from 1.
    QTest::addColumn<int>("line");

    QTest::newRow("PO not in UTF-8")
        << InterchangeFormat::Po << QByteArray("msgid \"\xFF\"\nmsgstr \"\"\n") << 1;
    QTest::newRow("PO string without its closing mark")
        << InterchangeFormat::Po << QByteArray("msgctxt \"a\"\nmsgid \"b\nmsgstr \"\"\n") << 2;
    QTest::newRow("PO unknown escape")
        << InterchangeFormat::Po << QByteArray("msgctxt \"a\"\nmsgid \"\\q\"\nmsgstr \"\"\n") << 2;
    QTest::newRow("PO plural forms")
        << InterchangeFormat::Po
        << QByteArray("msgctxt \"a\"\nmsgid \"b\"\nmsgid_plural \"bs\"\nmsgstr[0] \"\"\n") << 3;
    QTest::newRow("PO entry without msgstr")
        << InterchangeFormat::Po << QByteArray("\n\nmsgctxt \"a\"\nmsgid \"b\"\n\n") << 3;
    QTest::newRow("PO field twice")
        << InterchangeFormat::Po << QByteArray("msgid \"a\"\nmsgid \"b\"\nmsgstr \"\"\n") << 2;
    QTest::newRow("PO stray text")
        << InterchangeFormat::Po << QByteArray("msgid \"a\"\nmsgstr \"\"\nhello\n") << 3;
    QTest::newRow("XLIFF with a document type and its own entity")
        << InterchangeFormat::Xliff
        << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE xliff [<!ENTITY e \"x\">]>\n"
                      "<xliff><file><body><trans-unit id=\"a\"><source>&e;</source>"
                      "</trans-unit></body></file></xliff>")
        << 2;
    QTest::newRow("XLIFF with an external entity")
        << InterchangeFormat::Xliff
        << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE x SYSTEM \"file:///etc/passwd\">\n<x/>")
        << 2;
    QTest::newRow("XLIFF with markup a language file cannot hold")
        << InterchangeFormat::Xliff
        << QByteArray("<xliff><file><body>\n<trans-unit id=\"a\"><source>a</source>\n<target>b<ph "
                      "id=\"1\">&lt;br&gt;</ph></target></trans-unit></body></file></xliff>")
        << 3;
    QTest::newRow("XLIFF not well formed")
        << InterchangeFormat::Xliff
        << QByteArray("<xliff><file><body>\n\n<trans-unit id=\"a\"><source>a</target>") << 3;
}

void InterchangeTest::refusesFiles()
{
    QFETCH(InterchangeFormat, format);
    QFETCH(QByteArray, bytes);
    QFETCH(int, line);
    const DocumentRead read = ReadDocument(bytes, format);
    QVERIFY(!read.Ok());
    QCOMPARE(read.ErrorLine, line);
}

// XML 1.0 has no place for control characters other than tab; PO escapes them.
void InterchangeTest::leavesOutWhatXmlCannotCarry()
{
    // Bell's source and Target's translation each hold a control character. Tab's tab is allowed
    // in XML, and Plain has no translation.
    const TranslationDocument document
        = ExportPair({ "[A]", "Bell=a\u0007b", "Tab=a\tb", "Plain=c", "Target=d" },
            { "[A]", "Tab=x\ty", "Target=e\u001Bf" });
    // Only the units that contain such characters are listed, by id.
    QCOMPARE(UnitsFormatCannotCarry(document, InterchangeFormat::Xliff),
        QStringList({ "[A]Bell", "[A]Target" }));
    QCOMPARE(UnitsFormatCannotCarry(document, InterchangeFormat::Po), QStringList());
    // PO keeps every unit, and the escaped characters read back unchanged.
    const DocumentRead read = ReadDocument(
        WriteDocument(document, InterchangeFormat::Po, QDateTime::currentDateTimeUtc()),
        InterchangeFormat::Po);
    QCOMPARE(Describe(read.Document), Describe(document));
}

// Runs without a GUI, since only the format functions are tested.
QTEST_GUILESS_MAIN(InterchangeTest)
#include "tst_interchange.moc"
