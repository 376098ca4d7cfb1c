/*
 * Tests the glossary code on several levels: reading and writing glossary files as TBX, CSV and
 * tab-separated text; storing terms in the translation memory's database; and checking a
 * translation against a language pair's terms. Every file reader must yield FixtureTerms exactly,
 * and writing then reading must give the same terms back, whatever their order. Refused input must
 * give an exact error and no terms at all. PairGlossary is built from CheckedTerms with the
 * dictionaries in data/glossary. Its Matcher's Check messages and TermsIn positions are compared
 * against fixed expectations.
 */
#include "glossary.h"
#include "glossaryfile.h"
#include "pairglossary.h"
#include "translationmemory.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Given to readers whose format does not name its languages, and used as every term's language
// pair here.
const LanguagePair EnglishToGerman { QStringLiteral("en"), QStringLiteral("de") };

// Builds an English-to-German term; the fields run term, translation, note, kind, source language
// and target language.
GlossaryTerm Term(const char* term, const QString& translation, TermKind kind = TermKind::Preferred,
    const QString& note = {})
{
    return { QString::fromUtf8(term), translation, note, kind, EnglishToGerman.Source,
        EnglishToGerman.Target };
}

// The terms every fixture in data/glossary holds.
GlossaryTerms FixtureTerms()
{
    // "folder" appears twice, once preferred and once forbidden, so readers and lookups must keep
    // both entries.
    return { Term("file", QStringLiteral("Datei"), TermKind::Preferred, u"Never “Akte”."_qs),
        Term("folder", QStringLiteral("Verzeichnis")),
        Term("folder", QStringLiteral("Ordner"), TermKind::Forbidden),
        Term("Firefox", QStringLiteral("Firefox"), TermKind::Keep) };
}

// A small English-German glossary with a term of two words and one hidden in longer words.
GlossaryTerms CheckedTerms()
{
    // The additions overlap on purpose: bookmark within "bookmark manager", tab beside "Tab:",
    // save beside saved, and slice as a word that can sit inside longer words.
    return FixtureTerms()
        + GlossaryTerms { Term("save", QStringLiteral("speichern")),
              Term("bookmark", QStringLiteral("Lesezeichen")),
              Term("bookmark manager", QStringLiteral("Bibliothek")),
              Term("tab", QStringLiteral("Reiter")), Term("Tab:", QStringLiteral("Registerkarte")),
              Term("slice", QStringLiteral("Schicht")),
              Term("Region of interest (ROI)", QStringLiteral("Bereich (ROI)")),
              Term("saved", QStringLiteral("gesichert")) };
}

QStringList DictionaryFolders()
{
    // The matcher's dictionary folder is the same test data folder that holds the glossary files.
    return { QFINDTESTDATA("data/glossary") };
}

QStringList Messages(const Problems& problems)
{
    // Keeps the problems' order, so a test also fixes the order of the messages.
    QStringList messages;
    for (const Problem& problem : problems)
        messages.append(problem.Message);
    return messages;
}

GlossaryRead Read(const QByteArray& bytes, GlossaryFormat format, const LanguagePair& languages)
{
    QBuffer buffer;
    // The buffer is filled before it is opened, so the reader starts at the first byte.
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadGlossary(buffer, format, languages);
}

} // namespace

// Registers GlossaryFormat so it can serve as a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(GlossaryFormat)

class GlossaryTest : public QObject {
    Q_OBJECT

private slots:
    void readsTheSameTerms_data();
    void readsTheSameTerms();
    void writtenTermsReadBack_data();
    void writtenTermsReadBack();
    void refuses_data();
    void refuses();
    void keepsTermsBesideTheMemory();
    void holdsTranslationsToTheTerms_data();
    void holdsTranslationsToTheTerms();
    void findsTheTermsOfALine();
};

void GlossaryTest::readsTheSameTerms_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<LanguagePair>("given");

    // An empty pair is enough for TBX, which names its languages in the file itself.
    QTest::newRow("TBX of 2008 with its document type, tig and ntig")
        << "terms-2008.tbx" << LanguagePair {};
    QTest::newRow("TBX of 2019, the original's section second")
        << "terms-2019.tbx" << LanguagePair {};
    // Tab-separated and CSV files are read with the pair given, so their terms get the languages
    // en and de.
    QTest::newRow("tab-separated with a kind column") << "terms.tsv" << EnglishToGerman;
    QTest::newRow("CSV by a spreadsheet: semicolons, language columns, synonyms of kinds")
        << "terms.csv" << EnglishToGerman;
}

void GlossaryTest::readsTheSameTerms()
{
    QFETCH(QString, file);
    QFETCH(LanguagePair, given);

    const GlossaryRead read
        = ReadGlossaryFile(QFINDTESTDATA(QStringLiteral("data/glossary/") + file), given);
    // An empty error means the file was read; the terms must then match in content and order.
    QCOMPARE(read.Error, QString());
    QCOMPARE(read.Terms, FixtureTerms());
}

void GlossaryTest::writtenTermsReadBack_data()
{
    QTest::addColumn<GlossaryFormat>("format");
    QTest::addColumn<GlossaryTerms>("terms");

    // The extra note holds commas, quotes, a semicolon, angle brackets and an ampersand, each
    // special in at least one format.
    GlossaryTerms awkward = FixtureTerms();
    awkward.append(Term("save as", QStringLiteral("speichern unter"), TermKind::Preferred,
        u"Commas, \"quotes\"; and <angles> & ampersands"_qs));
    // The same term list is written and read back in each of the three formats.
    for (const auto& [name, format] :
        { std::pair("TBX", GlossaryFormat::Tbx), std::pair("CSV", GlossaryFormat::Csv),
            std::pair("tab-separated", GlossaryFormat::Tsv) })
        QTest::newRow(name) << format << awkward;
    GlossaryTerms twoPairs = FixtureTerms();
    // A second target language; reading with EnglishToGerman must still return the French term
    // too, since all terms are compared.
    twoPairs.append({ QStringLiteral("file"), QStringLiteral("fichier"), {}, TermKind::Preferred,
        QStringLiteral("en"), QStringLiteral("fr") });
    QTest::newRow("TBX with two target languages") << GlossaryFormat::Tbx << twoPairs;
}

void GlossaryTest::writtenTermsReadBack()
{
    QFETCH(GlossaryFormat, format);
    QFETCH(GlossaryTerms, terms);

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    WriteGlossary(buffer, format, terms);
    const GlossaryRead read = Read(buffer.data(), format, EnglishToGerman);
    QCOMPARE(read.Error, QString());
    // Sorts by term and then target language; the sort is stable, so the two German "folder"
    // entries must keep their written order.
    const auto byTerm = [](GlossaryTerms list) {
        std::stable_sort(
            list.begin(), list.end(), [](const GlossaryTerm& a, const GlossaryTerm& b) {
                return std::tie(a.Term, a.TargetLanguage) < std::tie(b.Term, b.TargetLanguage);
            });
        return list;
    };
    // Both lists are sorted before comparing, so a writer may reorder terms across different keys.
    QCOMPARE(byTerm(read.Terms), byTerm(terms));
}

void GlossaryTest::refuses_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<GlossaryFormat>("format");
    QTest::addColumn<QString>("error");

    // Nested entities that would multiply a short string; any entity declaration makes the reader
    // refuse the file.
    QTest::newRow("TBX declaring entities")
        << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE martif [<!ENTITY a \"aaaaaaaa\">"
                      "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">]>\n<martif><text><body><termEntry>"
                      "<langSet xml:lang=\"en\"><tig><term>&b;</term></tig></langSet>"
                      "</termEntry></body></text></martif>")
        << GlossaryFormat::Tbx
        << "This glossary declares entities, which a glossary has no need of: it is not read.";
    // An external entity gets the same refusal, so nothing outside the glossary is read.
    QTest::newRow("TBX naming an outside file")
        << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE martif [<!ENTITY x SYSTEM "
                      "\"/etc/passwd\">]>\n<martif>&x;</martif>")
        << GlossaryFormat::Tbx
        << "This glossary declares entities, which a glossary has no need of: it is not read.";
    // Well-formed XML whose root is not TBX's.
    QTest::newRow("other XML") << QByteArray("<tmx version=\"1.4\"/>") << GlossaryFormat::Tbx
                               << "This is no TBX file.";
    // The XML parser's error is passed on with its line number.
    QTest::newRow("broken TBX") << QByteArray("<martif><text><body><termEntry></body></martif>")
                                << GlossaryFormat::Tbx
                                << "Line 1: Opening and ending tag mismatch.";
    // Without a header row, the CSV reader cannot tell which column holds which language.
    QTest::newRow("CSV without a header row")
        << QByteArray("file,Datei\n") << GlossaryFormat::Csv
        << u"The first row names no column of terms: “source” and “target”, say, or the "
           "languages' codes."_qs;
    QTest::newRow("a kind no glossary has")
        << QByteArray("file\tDatei\t\tmaybe\n") << GlossaryFormat::Tsv
        << u"“maybe” is no kind of term: preferred, forbidden or keep."_qs;
    // A single byte that is not valid UTF-8 makes the whole file fail, not just that line.
    QTest::newRow("not UTF-8") << QByteArray("file\tD\xe4tei\n") << GlossaryFormat::Tsv
                               << "The glossary is not in UTF-8.";
}

void GlossaryTest::refuses()
{
    QFETCH(QByteArray, bytes);
    QFETCH(GlossaryFormat, format);
    QFETCH(QString, error);

    const GlossaryRead read = Read(bytes, format, EnglishToGerman);
    QCOMPARE(read.Error, error);
    // A refused file yields no terms at all, never a partial list.
    QVERIFY(read.Terms.isEmpty());
}

void GlossaryTest::keepsTermsBesideTheMemory()
{
    QTemporaryDir folder;
    // The glossary lives in the memory's SQLite file, in a temporary folder.
    const MemoryLocation location { MemoryLocation::Kind::File,
        folder.filePath(QStringLiteral("m.sqlite")) };
    TranslationMemory memory;
    QCOMPARE(memory.Open(location), std::nullopt);
    // Glossary works through the memory it is given, which is already open; its own Open comes
    // next.
    Glossary glossary(memory);
    QCOMPARE(glossary.Open(), std::nullopt);
    QCOMPARE(glossary.Add(FixtureTerms()), std::nullopt);
    const GlossaryTerm austrian { QStringLiteral("file"), QStringLiteral("Akt"), {},
        TermKind::Forbidden, QStringLiteral("en"), QStringLiteral("de_AT") };
    const GlossaryTerm french { QStringLiteral("file"), QStringLiteral("fichier"), {},
        TermKind::Preferred, QStringLiteral("en"), QStringLiteral("fr") };
    // Two more terms for other target languages: one Austrian German, one French.
    QCOMPARE(glossary.Add({ austrian, french }), std::nullopt);

    // at(1) is folder→Verzeichnis; adding it again with a new note replaces that term instead of
    // adding one, as the counts below show.
    GlossaryTerm renoted = FixtureTerms().at(1);
    renoted.Note = QStringLiteral("the folder of files");
    QCOMPARE(glossary.Add({ renoted }), std::nullopt);
    // Removes the kept-name term, at(3).
    QCOMPARE(glossary.Remove(FixtureTerms().at(3)), std::nullopt);

    // A second connection to the same file, as the window and its lookups have.
    TranslationMemory again;
    QCOMPARE(again.Open(location), std::nullopt);
    Glossary reopened(again);
    QCOMPARE(reopened.Open(), std::nullopt);
    // An en→fr lookup returns only the French term.
    QCOMPARE(
        reopened.Terms({ QStringLiteral("en"), QStringLiteral("fr") }), GlossaryTerms { french });
    // A de_DE lookup gets the plain de terms but not the de_AT one: file, the renoted folder and
    // the forbidden folder, three in all.
    const GlossaryTerms german = reopened.Terms({ QStringLiteral("en"), QStringLiteral("de_DE") });
    QCOMPARE(german, (GlossaryTerms { FixtureTerms().at(0), renoted, FixtureTerms().at(2) }));
    const GlossaryTerms austrianToo
        = reopened.Terms({ QStringLiteral("en_GB"), QStringLiteral("de_AT") });
    QCOMPARE(austrianToo.size(), 4);
    // 4 fixture terms + the Austrian + the French − 1 removed = 5; the renoted term replaced
    // rather than added.
    QCOMPARE(reopened.Terms().size(), 5);
    // A term with empty text is refused, and has_value marks the error.
    QVERIFY(reopened.Add({ Term("", QStringLiteral("leer")) }).has_value());
}

void GlossaryTest::holdsTranslationsToTheTerms_data()
{
    QTest::addColumn<QString>("original");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QStringList>("messages");

    const QStringList none;
    const QString missingFile = u"The glossary translates “file” as “Datei”."_qs;
    // Inflections on either side still count as the term and its translation.
    QTest::newRow("inflected on both sides")
        << "Open the files" << u"Öffnet die Dateien"_qs << none;
    QTest::newRow("preferred translation missing")
        << "Delete the file" << u"Das Dokument löschen"_qs << QStringList { missingFile };
    QTest::newRow("any case") << "OPEN THE FILE" << u"DATEI ÖFFNEN"_qs << none;
    // Access-key ampersands are ignored on both sides, wherever they fall in a word.
    QTest::newRow("access keys on both sides") << "Sa&ve the file"
                                               << "Die Datei &speichern" << none;
    QTest::newRow("access key inside the translation's word") << "&Save"
                                                              << "Spei&chern" << none;
    QTest::newRow("access key on a wrong translation")
        << "&Save"
        << "&Sichern" << QStringList { u"The glossary translates “save” as “speichern”."_qs };
    QTest::newRow("inflected verb") << "Saves the file"
                                    << "Speichert die Datei" << none;
    QTest::newRow("forbidden translation used")
        << "Choose a folder" << u"Wählen Sie einen Ordner"_qs
        << QStringList { u"The glossary translates “folder” as “Verzeichnis”."_qs,
               u"The glossary forbids “Ordner” for “folder”: use “Verzeichnis”."_qs };
    QTest::newRow("forbidden translation inflected")
        << "The folder's name"
        << "Der Name des Ordners"
        << QStringList { u"The glossary translates “folder” as “Verzeichnis”."_qs,
               u"The glossary forbids “Ordner” for “folder”: use “Verzeichnis”."_qs };
    QTest::newRow("kept product name") << "Restart Firefox"
                                       << "Firefox neu starten" << none;
    QTest::newRow("product name translated")
        << "Firefox is open"
        << "Feuerfuchs ist offen" << QStringList { u"The glossary keeps “Firefox” as it is."_qs };
    QTest::newRow("kept name in the form its sentence gives it") << "Two Firefox windows"
                                                                 << "Zwei firefoxe" << none;
    // "Saved" must match the term saved rather than save with an ending, so "Gespeicherte" is
    // reported against gesichert.
    QTest::newRow("a term as itself, not as a form of another")
        << "Saved bookmarks"
        << "Gespeicherte Lesezeichen"
        << QStringList { u"The glossary translates “saved” as “gesichert”."_qs };
    // "Table" begins with tab but is not that term, and "verzeichnis" inside a compound matches
    // nothing here.
    QTest::newRow("term inside a longer word") << "Table of profiles"
                                               << "Inhaltsverzeichnis" << none;
    QTest::newRow("translation as part of a compound") << "File name"
                                                       << "Dateiname" << none;
    QTest::newRow("longer term hides the shorter")
        << "Open the bookmark manager" << u"Die Bibliothek öffnen"_qs << none;
    // "tab" and "Tab:" differ only in capital and colon, so either translation satisfies both.
    QTest::newRow("terms a reader cannot tell apart are one")
        << "Close the tab" << u"Registerkarte schließen"_qs << none;
    QTest::newRow("a word of its own that looks inflected") << "Restart Slicer"
                                                            << "Slicer neu starten" << none;
    QTest::newRow("inflected term that stands as a word of its own")
        << "Two slices"
        << "Zwei Scheiben" << QStringList { u"The glossary translates “slice” as “Schicht”."_qs };
    QTest::newRow("name kept but for the capital a language gives it")
        << "Firefox profiles"
        << "Profile von firefox" << none;
    // The bracketed part of "Region of interest (ROI)" may be left out of the translation.
    QTest::newRow("explanations in brackets need not be repeated") << "Crop the region of interest"
                                                                   << "Bereich zuschneiden" << none;
    // Text inside %…% placeholders is not checked for terms.
    QTest::newRow("term in a placeholder") << "Open %file%" << u"%file% öffnen"_qs << none;
    QTest::newRow("two terms, one missing")
        << "Save the file"
        << "Das Dokument speichern" << QStringList { missingFile };
}

void GlossaryTest::holdsTranslationsToTheTerms()
{
    QFETCH(QString, original);
    QFETCH(QString, translation);
    QFETCH(QStringList, messages);

    PairGlossary glossary(CheckedTerms(), EnglishToGerman, DictionaryFolders());
    // Only the messages are compared, in the order Check returns them.
    QCOMPARE(Messages(glossary.Matcher().Check(original, translation)), messages);
}

void GlossaryTest::findsTheTermsOfALine()
{
    PairGlossary glossary(CheckedTerms(), EnglishToGerman, DictionaryFolders());
    const QList<FoundTerm> found
        = glossary.Matcher().TermsIn(u"&Save files in the Folder of Firefox's bookmark manager");
    QStringList terms;
    QList<qsizetype> starts;
    for (const FoundTerm& term : found) {
        terms.append(term.Term);
        starts.append(term.Start);
    }
    // Terms come back in the glossary's spelling, so "Folder" is found as folder, and only the
    // longer "bookmark manager" is listed, not bookmark.
    QCOMPARE(terms, (QStringList { "save", "file", "folder", "Firefox", "bookmark manager" }));
    QCOMPARE(starts, (QList<qsizetype> { 1, 6, 19, 29, 39 }));
    // "folder" carries both its preferred and its forbidden translation.
    QCOMPARE(found.at(2).Translations.size(), 2);
    // The note of the file term travels with its translation.
    QCOMPARE(found.at(1).Translations.first().Note, u"Never “Akte”."_qs);
}

QTEST_GUILESS_MAIN(GlossaryTest)
#include "tst_glossary.moc"
