/*
 * Tests the spell checker. UnknownWords splits a translated string into words, passes over what is
 * not prose, and returns each word the Dictionary rejects as a SpellingWord with its position.
 * Placeholders, access-key ampersands, escapes, addresses, paths, numbers, words in capitals and
 * other scripts are not checked. FindDictionary picks a .aff/.dic pair by language code, and the
 * personal word list lives under XDG_DATA_HOME. Most cases use the small German dictionary in the
 * test data. The cases that need system dictionaries skip themselves when none is installed.
 */
#include "dictionary.h"
#include "personalwords.h"
#include "unknownwords.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Each private slot is one QtTest case, and each _data slot feeds rows to its namesake.
class TestSpelling : public QObject {
    Q_OBJECT
private slots:
    void unknownWords_data();
    void unknownWords();
    void leavesWordsOfTheOriginal_data();
    void leavesWordsOfTheOriginal();
    void wordPositions_data();
    void wordPositions();
    void findsTheDictionaryOfALanguage_data();
    void findsTheDictionaryOfALanguage();
    void suggestsAndLearns();
    void personalWordList();
    void systemDictionaries_data();
    void systemDictionaries();
    void germanProblemAndSuggestion();

private:
    static DictionaryFiles SmallDictionary();
};

// Only the test-data folder is searched, so results do not depend on dictionaries installed on the
// machine.
DictionaryFiles TestSpelling::SmallDictionary()
{
    return FindDictionary(QStringLiteral("de"), { QFINDTESTDATA("data/spelling") });
}

// Each row pairs a text with the words expected back, in order. An empty list means every word
// passes.
void TestSpelling::unknownWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("unknown");

    const QStringList none;
    QTest::newRow("known words") << "Die Datei ist nicht offen" << none;
    QTest::newRow("misspelt word") << "Die Dattei ist offen" << QStringList { "Dattei" };
    QTest::newRow("umlaut inside a word") << "Datei öffnen" << none;
    QTest::newRow("capital at the start of a sentence") << "Öffnen Sie die Datei." << none;
    QTest::newRow("access key inside a word") << "Da&tei öff&nen" << none;
    // The word is reported without its leading '&'.
    QTest::newRow("access key before a misspelt word") << "&Dattei" << QStringList { "Dattei" };
    // A doubled '&' is a literal ampersand and splits the text into two known words.
    QTest::newRow("literal ampersand between words") << "Haus&&Tür" << none;
    QTest::newRow("HTML entity between words") << "Haus &amp; Tür" << none;
    QTest::newRow("placeholders") << "%s Dateien, %1 Fehler, {count} und %Filename% in %2$s"
                                  << none;
    QTest::newRow("placeholder glued to a word") << "%sDatei %dFehler" << none;
    QTest::newRow("broken placeholder") << "% sDatei" << none;
    QTest::newRow("escapes glued to words") << "Datei\\nöffnen\\tspeichern\\\\Haus" << none;
    QTest::newRow("addresses")
        << "siehe https://example.org/Hilfe, www.beispiel.de und mailto:x@y.z" << none;
    QTest::newRow("e-mail address") << "Mail an info@quillomat.example" << none;
    QTest::newRow("file names and paths")
        << "Datei setup.exe in C:\\Programme\\Quillomat und /usr/share/quillomat" << none;
    QTest::newRow("numbers and words with digits") << "42 Dateien x64 3D 1.000,50" << none;
    QTest::newRow("words in capitals") << "OK, PDF und CSV" << none;
    QTest::newRow("capital inside a word") << "iPhone setValue" << none;
    QTest::newRow("identifier with underscores") << "file_name" << none;
    QTest::newRow("words joined by a hyphen") << "Datei-Fehler E-Mail" << none;
    // When a hyphenated compound has an unknown part, the whole compound is reported.
    QTest::newRow("hyphen joining an unknown part")
        << "Datei-Fehlr" << QStringList { "Datei-Fehlr" };
    // After a part written in capitals, only the unknown part is reported: "Fehlr", not
    // "USB-Fehlr".
    QTest::newRow("hyphen joining capitals") << "PDF-Datei USB-Fehlr" << QStringList { "Fehlr" };
    QTest::newRow("apostrophe inside a word") << "geht's" << none;
    QTest::newRow("typographic apostrophe") << "geht\u2019s" << none;
    QTest::newRow("misspelt word with an apostrophe") << "gehtt's" << QStringList { "gehtt's" };
    QTest::newRow("quotation marks around words") << "„Datei“ 'Haus' «Tür»" << none;
    QTest::newRow("Japanese is not checked") << "ファイルを開く" << none;
    QTest::newRow("Chinese is not checked") << "打开文件" << none;
    QTest::newRow("Thai is not checked") << "เปิดไฟล์" << none;
    QTest::newRow("word of another script") << "Datei Файл 파일" << none;
    // The second letter is U+0430, a Cyrillic a, so the mixed word matches nothing and is
    // reported.
    QTest::newRow("Cyrillic letter inside a Latin word")
        << "D\u0430tei" << QStringList { "D\u0430tei" };
    // The small dictionary knows "Straße" but not the spelling with "ss".
    QTest::newRow("sharp s") << "Straße Strasse" << QStringList { "Strasse" };
}

void TestSpelling::unknownWords()
{
    QFETCH(QString, text);
    QFETCH(QStringList, unknown);

    Dictionary dictionary(SmallDictionary());
    QVERIFY(dictionary.IsLoaded());
    QStringList found;
    for (const SpellingWord& word : UnknownWords(dictionary, text))
        found.append(word.Text);
    // The lists are joined so that a mismatch prints both of them in full as one string.
    QCOMPARE(found.join(u'|'), unknown.join(u'|'));
}

// A word shared with the original is skipped only if it matches whole and in the same case. A
// piece of a longer word, or a different capital, does not count.
void TestSpelling::leavesWordsOfTheOriginal_data()
{
    QTest::addColumn<QString>("original");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("unknown");

    const QStringList none;
    QTest::newRow("name the program fills in") << "Welcome to the [name] wizard"
                                               << "Die [name] Datei" << none;
    QTest::newRow("product name kept") << "Open Fooble"
                                       << "Fooble öffnen" << none;
    QTest::newRow("part of a compound kept") << "Fooble error"
                                             << "Fooble-Fehler" << none;
    QTest::newRow("only a piece of an original word")
        << "Datteifile"
        << "Dattei öffnen" << QStringList { "Dattei" };
    QTest::newRow("other case than the original") << "Open fooble"
                                                  << "Fooble öffnen" << QStringList { "Fooble" };
    QTest::newRow("misspelling beside a kept name") << "Open Fooble"
                                                    << "Fooble Dattei" << QStringList { "Dattei" };
}

// Words the translation shares with its original are names and terms kept on purpose, not
// misspellings.
void TestSpelling::leavesWordsOfTheOriginal()
{
    QFETCH(QString, original);
    QFETCH(QString, text);
    QFETCH(QStringList, unknown);

    Dictionary dictionary(SmallDictionary());
    QStringList found;
    // The third argument lists words to treat as known, and it is empty here. The fourth is the
    // original text.
    for (const SpellingWord& word : UnknownWords(dictionary, text, {}, original))
        found.append(word.Text);
    QCOMPARE(found, unknown);
}

// start and length count UTF-16 units in the given text. In "Dat&tei", start 0 and length 7 cover
// the '&', while word drops it. U+1D400 takes two units, so with the space "Dattei" starts at 3.
void TestSpelling::wordPositions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("start");
    QTest::addColumn<qsizetype>("length");
    QTest::addColumn<QString>("word");

    QTest::newRow("after a placeholder") << "%s Dattei" << qsizetype(3) << qsizetype(6) << "Dattei";
    QTest::newRow("access key inside")
        << "Dat&tei offen" << qsizetype(0) << qsizetype(7) << "Dattei";
    QTest::newRow("access key first") << "&Dattei" << qsizetype(1) << qsizetype(6) << "Dattei";
    QTest::newRow("after an escape") << "\\nDattei" << qsizetype(2) << qsizetype(6) << "Dattei";
    QTest::newRow("letter beyond the basic plane")
        << "\U0001D400 Dattei" << qsizetype(3) << qsizetype(6) << "Dattei";
}

void TestSpelling::wordPositions()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, start);
    QFETCH(qsizetype, length);
    QFETCH(QString, word);

    Dictionary dictionary(SmallDictionary());
    const QList<SpellingWord> unknown = UnknownWords(dictionary, text);
    QCOMPARE(unknown.size(), 1);
    QCOMPARE(unknown.first(), (SpellingWord { start, length, word, {} }));
}

// Lookup order: the exact code, then the language's main territory (de_DE, en_US), then a file
// named by the language alone, then any of the language. No match, or an empty code, gives an
// empty code.
void TestSpelling::findsTheDictionaryOfALanguage_data()
{
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("found");

    QTest::newRow("its own") << QStringList { "pt_BR", "pt_PT" } << "pt_BR"
                             << "pt_BR";
    QTest::newRow("the main one of the language")
        << QStringList { "de_AT", "de_CH", "de_DE" } << "de"
        << "de_DE";
    QTest::newRow("the main one for a missing territory")
        << QStringList { "de_CH", "de_DE" } << "de_AT"
        << "de_DE";
    QTest::newRow("any of the language") << QStringList { "de_CH" } << "de"
                                         << "de_CH";
    QTest::newRow("American English for English") << QStringList { "en_GB", "en_US" } << "en"
                                                  << "en_US";
    QTest::newRow("one named by the language alone") << QStringList { "fr", "fr_CA" } << "fr"
                                                     << "fr";
    QTest::newRow("none of the language") << QStringList { "de_DE" } << "ja"
                                          << "";
    QTest::newRow("no language") << QStringList { "de_DE" } << ""
                                 << "";
}

void TestSpelling::findsTheDictionaryOfALanguage()
{
    QFETCH(QStringList, installed);
    QFETCH(QString, code);
    QFETCH(QString, found);

    // FindDictionary and InstalledDictionaries only need the file names, so empty .aff and .dic
    // files are enough.
    QTemporaryDir folder;
    for (const QString& name : installed) {
        for (const QString& extension : { QStringLiteral(".aff"), QStringLiteral(".dic") }) {
            QFile file(folder.filePath(name + extension));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }
    QCOMPARE(FindDictionary(code, { folder.path() }).Code, found);
    // Each installed list is written already sorted, and the exact comparison expects that order
    // back.
    QCOMPARE(InstalledDictionaries({ folder.path() }), installed);
}

// AddWord changes only this Dictionary object. The words given in UnknownWords' third argument are
// also taken as known.
void TestSpelling::suggestsAndLearns()
{
    Dictionary dictionary(SmallDictionary());
    QVERIFY(dictionary.Suggestions(QStringLiteral("Dattei")).contains(QStringLiteral("Datei")));

    QVERIFY(!dictionary.IsKnown(QStringLiteral("Quillomat")));
    dictionary.AddWord(QStringLiteral("Quillomat"));
    QVERIFY(dictionary.IsKnown(QStringLiteral("Quillomat")));
    QVERIFY(UnknownWords(dictionary, u"Quillomat öffnen").isEmpty());
    QCOMPARE(UnknownWords(dictionary, u"Dattei", { QStringLiteral("Dattei") }).size(), 0);
}

// XDG_DATA_HOME is pointed at a temporary folder, so the user's real list is never touched. A list
// that does not exist yet reads as empty.
void TestSpelling::personalWordList()
{
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    const QString path = PersonalWordsPath(QStringLiteral("de_DE"));
    QVERIFY(path.startsWith(data.path()));
    QCOMPARE(ReadWordList(path), QStringList());

    // Words are appended in order, and the non-ASCII "Ü" reads back unchanged.
    QVERIFY(AppendToWordList(path, QStringLiteral("Quillomat")));
    QVERIFY(AppendToWordList(path, QStringLiteral("Ünicode")));
    QCOMPARE(ReadWordList(path), (QStringList { "Quillomat", "Ünicode" }));
}

// Rows run against real system dictionaries: hyphenated compounds, both kinds of apostrophe in
// French elision, a Latin name inside Russian text, and "colour" rejected by American English.
void TestSpelling::systemDictionaries_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("unknown");

    QTest::newRow("German") << "de"
                            << "&Datei öffnen, Schlüssel und Fehlr: %s" << QStringList { "Fehlr" };
    QTest::newRow("German compound with a hyphen")
        << "de"
        << "PDF-Datei und E-Mail-Adresse, MP3-Fehlr" << QStringList { "Fehlr" };
    QTest::newRow("French elision")
        << "fr"
        << "Impossible d’ouvrir l'ancienne fichierr" << QStringList { "fichierr" };
    QTest::newRow("Russian") << "ru"
                             << "&Открыть файл Windows, сохранитьь" << QStringList { "сохранитьь" };
    QTest::newRow("American English") << "en"
                                      << "Don't open the colour file" << QStringList { "colour" };
}

void TestSpelling::systemDictionaries()
{
    QFETCH(QString, code);
    QFETCH(QString, text);
    QFETCH(QStringList, unknown);

    // No folder list is passed, unlike SmallDictionary. An invalid result skips the row rather
    // than failing it.
    const DictionaryFiles files = FindDictionary(code);
    if (!files.isValid())
        QSKIP("No dictionary of this language is installed (scripts/install installs them).");
    Dictionary dictionary(files);
    QVERIFY(dictionary.IsLoaded());
    QStringList found;
    for (const SpellingWord& word : UnknownWords(dictionary, text))
        found.append(word.Text);
    QCOMPARE(found.join(u'|'), unknown.join(u'|'));
}

void TestSpelling::germanProblemAndSuggestion()
{
    const DictionaryFiles files = FindDictionary(QStringLiteral("de"));
    if (!files.isValid())
        QSKIP("hunspell-de-de is not installed (scripts/install installs it)");
    Dictionary dictionary(files);
    // SpellingProblems turns each unknown word into a Spelling problem whose message quotes the
    // word in typographic quotes.
    QCOMPARE(SpellingProblems(dictionary, u"Datei Fehlr"),
        (Problems { { ProblemKind::Spelling, "Unknown word “Fehlr”." } }));
    QVERIFY(dictionary.Suggestions(QStringLiteral("Fehlr")).contains(QStringLiteral("Fehler")));
}

// QTEST_GUILESS_MAIN runs the tests with no GUI application, since nothing here needs widgets.
QTEST_GUILESS_MAIN(TestSpelling)
#include "tst_spelling.moc"
