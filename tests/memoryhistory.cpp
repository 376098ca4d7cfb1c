/*
 * Supplies a data-driven lookup test that any kind of translation memory can share.
 * AddLookupAfterHistoryRows fills the QTest data table, and CheckLookupAfterHistory reads the
 * current row with QFETCH, so it must run inside a test function whose _data function called the
 * former. The check replays the row's saves, then its deletions, into the memory, and compares the
 * lookup's suggestion lines and the total unit count. OlderMemoryTables returns the SQL statements
 * for a units table with its indexes and a marks table, with the id column's type filled in by the
 * caller.
 */
#include "memoryhistory.h"

#include "language.h"
#include "tableunits.h"
#include "translationmemory.h"

#include <QTest>

namespace {

// Lookups and deletions use this pair. Saves detect their own pair, and the check requires each
// detected target to be "de", so rows that store units under this pair can be found.
const LanguagePair EnglishGerman { QStringLiteral("en"), QStringLiteral("de") };

// Builds a save whose original and translation each hold one [Main] section with a single line, so
// a row only states the key=value pair it tests.
SavedFile German(const QString& name, const QString& original, const QString& translation)
{
    return { name, { QStringLiteral("[Main]"), original },
        { QStringLiteral("[Main]"), translation } };
}

// Turns suggestions into "PERCENT TRANSLATION" strings in the order Lookup returned them, so
// comparing lists also checks the ranking; for example Percent 90 with "Spielstand speichern"
// gives "90 Spielstand speichern".
QStringList Lines(const Suggestions& suggestions)
{
    QStringList lines;
    for (const Suggestion& suggestion : suggestions)
        lines.append(QString::number(suggestion.Percent) + u' ' + suggestion.Unit.Translation);
    return lines;
}

} // namespace

// Each row gives a history, the text looked up, the expected lines and the units held afterwards,
// summed over every pair Stats reports.
void AddLookupAfterHistoryRows()
{
    QTest::addColumn<MemoryHistory>("history");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<qint64>("units");

    // Shared by the first three rows: the blanks around "=" belong to the line's layout, so the
    // stored original must be "Save state" for a 100 match.
    const SavedFile spaced = German(QStringLiteral("de.ini"), QStringLiteral("Save = Save state"),
        QStringLiteral("Save = Spielstand speichern"));
    QTest::newRow("blanks around a value are the line's, not the text's")
        << MemoryHistory { { spaced }, {} } << "Save state"
        << QStringList { "100 Spielstand speichern" } << qint64(1);
    QTest::newRow("blanks around the looked-up text do not count")
        << MemoryHistory { { spaced }, {} } << "  Save state "
        << QStringList { "100 Spielstand speichern" } << qint64(1);
    // One extra letter still finds the unit but scores 90; the score comes from the memory's own
    // similarity measure, so this row pins its value for this pair of texts.
    QTest::newRow("a close text stays below 100")
        << MemoryHistory { { spaced }, {} } << "Save states"
        << QStringList { "90 Spielstand speichern" } << qint64(1);
    // The two files differ only in blanks and a trailing tab, so both saves give the same original
    // and translation and the memory keeps one unit.
    QTest::newRow("the same text from two files is one unit")
        << MemoryHistory { { German(QStringLiteral("a/de.ini"), QStringLiteral("Cancel=Cancel"),
                                 QStringLiteral("Cancel=Abbrechen")),
                               German(QStringLiteral("b/de.ini"), QStringLiteral("Cancel = Cancel"),
                                   QStringLiteral("Cancel = Abbrechen\t")) },
               {} }
        << "Cancel" << QStringList { "100 Abbrechen" } << qint64(1);
    // Same file name and key twice: the later save overwrites the earlier translation instead of
    // adding a second unit.
    QTest::newRow("a corrected value replaces the one saved before")
        << MemoryHistory { { German(QStringLiteral("de.ini"), QStringLiteral("Quit=Quit"),
                                 QStringLiteral("Quit=Abbruch")),
                               German(QStringLiteral("de.ini"), QStringLiteral("Quit=Quit"),
                                   QStringLiteral("Quit=Beenden")) },
               {} }
        << "Quit" << QStringList { "100 Beenden" } << qint64(1);
    // Only a/de.ini's unit is corrected, b/de.ini still holds the old value, so two units remain;
    // both score 100 and the corrected one is expected first.
    QTest::newRow("a corrected value stays where another file still says it")
        << MemoryHistory { { German(QStringLiteral("a/de.ini"), QStringLiteral("Quit=Quit"),
                                 QStringLiteral("Quit=Abbruch")),
                               German(QStringLiteral("b/de.ini"), QStringLiteral("Quit=Quit"),
                                   QStringLiteral("Quit=Abbruch")),
                               German(QStringLiteral("a/de.ini"), QStringLiteral("Quit=Quit"),
                                   QStringLiteral("Quit=Beenden")) },
               {} }
        << "Quit" << QStringList { "100 Beenden", "100 Abbruch" } << qint64(2);
    // Title stands in both sections, so the memory keeps one unit per section (two held), and the
    // lookup returns only the one whose original matches.
    QTest::newRow("one key in two sections is two places")
        << MemoryHistory { { { QStringLiteral("de.ini"),
                               { QStringLiteral("[Open]"), QStringLiteral("Title=Open a file"),
                                   QStringLiteral("[Save]"),
                                   QStringLiteral("Title=Save the file") },
                               { QStringLiteral("[Open]"),
                                   QStringLiteral("Title=Eine Datei öffnen"),
                                   QStringLiteral("[Save]"),
                                   QStringLiteral("Title=Die Datei speichern") } } },
               {} }
        << "Open a file" << QStringList { "100 Eine Datei öffnen" } << qint64(2);
    // The deletion runs after the save, and the zero count shows it removed the unit, not just hid
    // it from lookups.
    QTest::newRow("a deleted unit is gone for good")
        << MemoryHistory { { German(QStringLiteral("de.ini"), QStringLiteral("Exit=Exit now"),
                               QStringLiteral("Exit=Jetzt beenden")) },
               { QStringLiteral("Exit now") } }
        << "Exit now" << QStringList {} << qint64(0);
    // Digits and dots only: not stored even though the translation differs from the original.
    QTest::newRow("a number-only value is no unit")
        << MemoryHistory { { German(QStringLiteral("de.ini"), QStringLiteral("VERSION=9.6.0"),
                               QStringLiteral("VERSION=6.2.0")) },
               {} }
        << "9.6.0" << QStringList {} << qint64(0);
    // Once the blank after "=" is ignored the translation equals its original, so there is nothing
    // to store.
    QTest::newRow("a value equal to its original is no unit") << MemoryHistory {
        { German(QStringLiteral("de.ini"), QStringLiteral("Ok=OK"), QStringLiteral("Ok= OK")) }, {}
    } << "OK" << QStringList {} << qint64(0);
    // The zero count shows that a note whose original is empty is not stored, whatever the lookup
    // text.
    QTest::newRow("a translator's note beside an empty original is no unit")
        << MemoryHistory { { German(QStringLiteral("de.ini"), QStringLiteral("TranslatorNote="),
                               QStringLiteral("TranslatorNote=Translated by Jana Schmidt")) },
               {} }
        << "" << QStringList {} << qint64(0);
    // The line carrying a language code yields no unit; the target detected for this save must
    // still be "de" for the check to pass.
    QTest::newRow("the code a file tells its language by is no unit") << MemoryHistory {
        { German(QStringLiteral("de.ini"), QStringLiteral("CurrentLanguageShort=en"),
            QStringLiteral("CurrentLanguageShort=de-de")) },
        {}
    } << "en" << QStringList {} << qint64(0);
    // Unlike the declaration rows, a key whose value is its own name is stored as an ordinary
    // label.
    QTest::newRow("a key that is its own text is a label, not a declaration")
        << MemoryHistory { { German(QStringLiteral("de.ini"), QStringLiteral("Language = Language"),
                               QStringLiteral("Language = Sprache")) },
               {} }
        << "Language" << QStringList { "100 Sprache" } << qint64(1);
    // A language name under a same-named key is stored like any other text.
    QTest::newRow("a language in a menu of languages is a translation")
        << MemoryHistory { { German(QStringLiteral("de.ini"), QStringLiteral("English=English"),
                               QStringLiteral("English=Englisch")) },
               {} }
        << "English" << QStringList { "100 Englisch" } << qint64(1);
    // The sections carry different names in the two files, yet the units pair by key and the
    // lookup finds the translation.
    QTest::newRow("files of one section named for their languages pair by key") << MemoryHistory {
        { { QStringLiteral("de.ini"),
            { QStringLiteral("[English]"), QStringLiteral("Open=Open a file") },
            { QStringLiteral("[Deutsch]"), QStringLiteral("Open=Eine Datei öffnen") } } },
        {}
    } << "Open a file" << QStringList { "100 Eine Datei öffnen" } << qint64(1);
    // Only the [Messages] line becomes a unit (one held); the [LangOptions] lines declare each
    // file's language and must lead to a German target for the check to pass.
    QTest::newRow("a declared language is the file's, its declarations no units")
        << MemoryHistory { { { QStringLiteral("de-synced.isl"),
                               { QStringLiteral("[LangOptions]"),
                                   QStringLiteral("LanguageName=English"),
                                   QStringLiteral("LanguageID=$0409"),
                                   QStringLiteral("TRANSLATOR=Jordan Smith"),
                                   QStringLiteral("[Messages]"),
                                   QStringLiteral("ExitSetup=Are you sure you want to exit?") },
                               { QStringLiteral("[LangOptions]"),
                                   QStringLiteral("LanguageName=Deutsch"),
                                   QStringLiteral("LanguageID=$0407"),
                                   QStringLiteral("TRANSLATOR=Jana Schmidt"),
                                   QStringLiteral("[Messages]"),
                                   QStringLiteral("ExitSetup=Wollen Sie wirklich beenden?") } } },
               {} }
        << "Are you sure you want to exit?" << QStringList { "100 Wollen Sie wirklich beenden?" }
        << qint64(1);
}

// Returns the statements in the order they must run: the units table, then its two indexes, then
// the marks table keyed by pair, unit_key and original_hash. arg fills %1, so "INTEGER" gives "id
// INTEGER PRIMARY KEY".
QStringList OlderMemoryTables(const QString& idType)
{
    return {
        QStringLiteral("CREATE TABLE units (id %1 PRIMARY KEY, original TEXT NOT NULL,"
                       " translation TEXT NOT NULL, source_language TEXT NOT NULL,"
                       " target_language TEXT NOT NULL, unit_key TEXT NOT NULL,"
                       " file TEXT NOT NULL, changed BIGINT NOT NULL, length INTEGER NOT NULL,"
                       " original_hash TEXT NOT NULL, unit_hash TEXT NOT NULL)")
            .arg(idType),
        QStringLiteral("CREATE UNIQUE INDEX units_unique ON units"
                       " (source_language, target_language, unit_hash)"),
        QStringLiteral("CREATE INDEX units_original ON units (original_hash)"),
        QStringLiteral("CREATE TABLE same_on_purpose (pair TEXT NOT NULL,"
                       " unit_key TEXT NOT NULL, original_hash TEXT NOT NULL,"
                       " original TEXT NOT NULL, PRIMARY KEY (pair, unit_key, original_hash))"),
    };
}

// The memory must start empty, since the unit count compares everything it holds after the replay.
void CheckLookupAfterHistory(TranslationMemory& memory)
{
    QFETCH(MemoryHistory, history);
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    QFETCH(qint64, units);

    // The source is detected as if the original were named en.ini, the target from the save's own
    // name and translation lines; a target other than "de" fails the row before Add is called.
    for (const SavedFile& saved : history.Saves) {
        const LanguagePair languages {
            DetectLanguage(QStringLiteral("en.ini"), saved.Original).Code,
            DetectLanguage(saved.Name, saved.Translation).Code,
        };
        QCOMPARE(languages.Target, QStringLiteral("de"));
        // Add returns an empty optional on success, so any error text fails the comparison.
        QCOMPARE(memory.Add(PairedUnits(
                     saved.Original, saved.Translation, languages, PairName(saved.Name))),
            std::nullopt);
    }
    // Deletions run only after every save, in the order MemoryHistory lists them.
    for (const QString& original : history.Deleted)
        QCOMPARE(memory.Delete(original, EnglishGerman).Error, std::nullopt);
    // Comparing whole lists checks the set of suggestions and their order at once.
    QCOMPARE(Lines(memory.Lookup(text, EnglishGerman)), expected);
    // Units are summed over every pair, so units stored under a wrongly detected pair would still
    // show up in the count.
    qint64 held = 0;
    for (const PairCount& count : memory.Stats())
        held += count.Units;
    QCOMPARE(held, units);
}
