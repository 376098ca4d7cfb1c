/*
 * Tests TranslationMemory, an SQLite-backed store of translation units, through its public calls:
 * Open on a location, Add, Lookup with percent scores, ExactTranslations, Stats, and the
 * same-on-purpose marks kept per file. init gives each test a new temporary folder and a memory
 * path inside a subfolder that does not exist yet, so every test starts with no file. Several
 * tests reopen the file in a new TranslationMemory, or alter it with raw SQL through
 * RunBehindTheMemory, to check what survives between sessions and how files from older or newer
 * schemas are converted or refused. Lines turns suggestions into "percent translation" strings so
 * that expectations read as plain lists.
 */
#include "memoryhistory.h"
#include "memoryschema.h"
#include "translationmemory.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

// A unit as a TMX file gives it: saved under no file and key of this memory's.
MemoryUnit Unit(const QString& original, const QString& translation,
    const QString& target = QStringLiteral("de"), const QString& source = QStringLiteral("en"))
{
    // The parameters take target before source, but the struct takes source before target.
    return { original, translation, source, target, {}, {}, QDateTime::currentDateTimeUtc(), {} };
}

QStringList Lines(const Suggestions& suggestions)
{
    QStringList lines;
    for (const Suggestion& suggestion : suggestions)
        lines.append(QString::number(suggestion.Percent) + u' ' + suggestion.Unit.Translation);
    return lines;
}

// Changes a memory file as an older or newer version of the program would have left it.
bool RunBehindTheMemory(const QString& path, const QStringList& statements)
{
    // Uses its own named connection, "raw", so the default connection is left alone. Once open or
    // any statement fails, ran stays false and the remaining statements are skipped by the
    // short-circuit. The result is false if anything failed.
    bool ran = true;
    {
        // The inner scope destroys this handle before removeDatabase. Qt warns about, and does not
        // cleanly remove, a connection still in use.
        QSqlDatabase database
            = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        database.setDatabaseName(path);
        ran = database.open();
        for (const QString& statement : statements)
            ran = ran && QSqlQuery(database).exec(statement);
        database.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
    return ran;
}

} // namespace

class TranslationMemoryTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void createsAPrivateFileOnFirstUse();
    void looksUp_data();
    void looksUp();
    void looksUpAfterHistory_data();
    void looksUpAfterHistory();
    void findsACloseUnitAmongMany_data();
    void findsACloseUnitAmongMany();
    void convertsAnOlderMemory();
    void keepsEachUnitOnce();
    void findsExactTranslations();
    void keepsMarksAcrossSessions();
    void refusesANewerSchema();
    void marksAMemoryMadeBeforeTheMark();
    void keepsTheUnitsOfAMemoryWithoutSections();

private:
    // Held by pointer so init can replace it before each test; destroying the old folder deletes
    // its files.
    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_path;
};

void TranslationMemoryTest::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    // The "new" subfolder does not exist yet, so Open must create it.
    m_path = m_folder->filePath(QStringLiteral("new/memory.sqlite"));
}

void TranslationMemoryTest::createsAPrivateFileOnFirstUse()
{
    TranslationMemory memory;
    QCOMPARE(memory.Open(ParseMemoryLocation(m_path)), std::nullopt);
    QVERIFY(memory.Add({ Unit(QStringLiteral("Cancel"), QStringLiteral("Abbrechen")) })
        == std::nullopt);
    // With Qt's permission flags, the mask 0x7077 keeps the owner, group and other bits and drops
    // the current-user bits. The file must be readable and writable by its owner only, and its
    // folder also enterable by its owner only.
    QCOMPARE(
        QFileInfo(m_path).permissions() & 0x7077, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QCOMPARE(QFileInfo(QFileInfo(m_path).absolutePath()).permissions() & 0x7077,
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void TranslationMemoryTest::looksUp_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<LanguagePair>("languages");
    QTest::addColumn<QStringList>("expected");

    // An empty language in a LanguagePair matches any language. Scores below 100 are fixed by the
    // lookup; a case change alone gives 96, not an exact match. "en_US" finds units stored as
    // "en", and "pt" finds "pt_BR", but "pt_PT" does not. "%1" against "%2" still scores 91
    // because each placeholder weighs as one character. "OK" is too short for trigrams, so only
    // its exact match is found.
    const LanguagePair german { QStringLiteral("en"), QStringLiteral("de") };
    QTest::newRow("exact first, then close ones")
        << "Open the file" << german
        << QStringList { "100 Datei öffnen", "92 Die Datei öffnen", "71 Dateien öffnen" };
    QTest::newRow("nothing close enough") << "Quit" << german << QStringList {};
    QTest::newRow("case differs: close, not exact")
        << "open the file" << german
        << QStringList { "96 Datei öffnen", "89 Die Datei öffnen", "67 Dateien öffnen" };
    QTest::newRow("target language filters")
        << "Open the file" << LanguagePair { {}, QStringLiteral("fr") }
        << QStringList { "100 Ouvrir le fichier" };
    QTest::newRow("any language") << "Open the file" << LanguagePair {}
                                  << QStringList { "100 Ouvrir le fichier", "100 Datei öffnen",
                                         "92 Die Datei öffnen" };
    QTest::newRow("a language matches its regional forms")
        << "Save all" << LanguagePair { QStringLiteral("en"), QStringLiteral("pt") }
        << QStringList { "100 Salvar tudo" };
    QTest::newRow("a regional source language finds units of the bare one")
        << "Open the file" << LanguagePair { QStringLiteral("en_US"), QStringLiteral("de") }
        << QStringList { "100 Datei öffnen", "92 Die Datei öffnen", "71 Dateien öffnen" };
    QTest::newRow("a target language with a region is no other region's")
        << "Save all" << LanguagePair { QStringLiteral("en"), QStringLiteral("pt_PT") }
        << QStringList {};
    QTest::newRow("placeholders weigh as one character")
        << "Copy %1 files" << german << QStringList { "91 %2 Dateien kopieren" };
    QTest::newRow("too short for trigrams: only exact")
        << "OK" << german << QStringList { "100 Okay" };
}

void TranslationMemoryTest::looksUp()
{
    QFETCH(QString, text);
    QFETCH(LanguagePair, languages);
    QFETCH(QStringList, expected);
    TranslationMemory memory;
    QCOMPARE(memory.Open(ParseMemoryLocation(m_path)), std::nullopt);
    // Eight units, all with target de except one fr and one pt_BR. "Close the window" is close to
    // none of the queried texts.
    QCOMPARE(memory.Add({
                 Unit(QStringLiteral("Open the file"), QStringLiteral("Datei öffnen")),
                 Unit(QStringLiteral("Open the files"), QStringLiteral("Die Datei öffnen")),
                 Unit(QStringLiteral("Open all files"), QStringLiteral("Dateien öffnen")),
                 Unit(QStringLiteral("Open the file"), QStringLiteral("Ouvrir le fichier"),
                     QStringLiteral("fr")),
                 Unit(QStringLiteral("Save all"), QStringLiteral("Salvar tudo"),
                     QStringLiteral("pt_BR")),
                 Unit(QStringLiteral("Copy %2 files"), QStringLiteral("%2 Dateien kopieren")),
                 Unit(QStringLiteral("OK"), QStringLiteral("Okay")),
                 Unit(QStringLiteral("Close the window"), QStringLiteral("Fenster schließen")),
             }),
        std::nullopt);
    QCOMPARE(Lines(memory.Lookup(text, languages)), expected);
}

void TranslationMemoryTest::looksUpAfterHistory_data()
{
    // The rows and their checks both come from the shared history helpers; this test only opens a
    // fresh memory for them.
    AddLookupAfterHistoryRows();
}

void TranslationMemoryTest::looksUpAfterHistory()
{
    TranslationMemory memory;
    QCOMPARE(memory.Open(ParseMemoryLocation(m_path)), std::nullopt);
    CheckLookupAfterHistory(memory);
}

// Both rows expect the single close unit at 97, whether one word differs or the only rare word has
// a typo.
void TranslationMemoryTest::findsACloseUnitAmongMany_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("a word changed") << "Remove the selected bookmarks from the list"
                                    << "97 Lesezeichen aus der Liste entfernen";
    QTest::newRow("a typo in the only rare word") << "Rewove the selected bookmark from the list"
                                                  << "97 Lesezeichen aus der Liste entfernen";
}

// Thousands of units of the text's very length share most of its words: the one close unit
// must still be among the few the lookup scores.
void TranslationMemoryTest::findsACloseUnitAmongMany()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    TranslationMemory memory;
    QCOMPARE(memory.Open(ParseMemoryLocation(m_path)), std::nullopt);
    QList<MemoryUnit> units;
    // Zero-padding to 9 digits gives every filler the same length; for example, 42 becomes
    // "000000042". The 3000 fillers share most words and the length of the queried text.
    for (int i = 0; i < 3000; ++i) {
        units.append(Unit(
            QStringLiteral("Select the bookmark %1 from the list").arg(i, 9, 10, QLatin1Char('0')),
            QStringLiteral("Lesezeichen %1 auswählen").arg(i)));
    }
    units.append(Unit(QStringLiteral("Remove the selected bookmark from the list"),
        QStringLiteral("Lesezeichen aus der Liste entfernen")));
    QCOMPARE(memory.Add(units), std::nullopt);
    // The third argument limits the lookup to one suggestion, so only the close unit may come
    // back.
    QCOMPARE(Lines(memory.Lookup(text, { QStringLiteral("en"), QStringLiteral("de") }, 1)),
        QStringList { expected });
}

// A memory as the version before left it: each unit with the blanks of its line, one file and
// key, two values of one key (no section told whether one corrects the other: both stay), a
// version number.
void TranslationMemoryTest::convertsAnOlderMemory()
{
    // Placeholders: %1 original, %2 translation, %3 unit_key, %4 file, %5 changed. The hashes are
    // filled from the texts themselves.
    const QString unit = QStringLiteral(
        "INSERT INTO units (original, translation, source_language, target_language, unit_key,"
        " file, changed, length, original_hash, unit_hash) VALUES ('%1', '%2', 'en', 'de', '%3',"
        " '%4', %5, 0, '%1', '%1%2')");
    // SQLite does not create folders, so the raw connection needs the folder to exist first.
    QVERIFY(QDir().mkpath(QFileInfo(m_path).path()));
    QVERIFY(RunBehindTheMemory(m_path,
        OlderMemoryTables(QStringLiteral("INTEGER"))
            + QStringList {
                QStringLiteral(
                    "CREATE VIRTUAL TABLE units_fts USING fts5(original, content='units',"
                    " content_rowid='id', tokenize='trigram', detail='none')"),
                QStringLiteral(
                    "CREATE VIRTUAL TABLE units_vocab USING fts5vocab(units_fts, 'row')"),
                QStringLiteral("CREATE TRIGGER units_added AFTER INSERT ON units BEGIN INSERT INTO"
                               " units_fts (rowid, original) VALUES (new.id, new.original); END"),
                QStringLiteral("CREATE TABLE trigram_units (trigram INTEGER PRIMARY KEY,"
                               " units INTEGER NOT NULL)"),
                unit.arg(QStringLiteral(" Save state"), QStringLiteral(" Spielstand speichern"),
                    QStringLiteral("Save"), QStringLiteral("/p/de.ini"), QStringLiteral("100")),
                unit.arg(QStringLiteral("Save state"), QStringLiteral("Spielstand speichern"),
                    QStringLiteral("Save"), QStringLiteral("/q/de.ini"), QStringLiteral("200")),
                unit.arg(QStringLiteral("Quit"), QStringLiteral("Abbruch"), QStringLiteral("Quit"),
                    QStringLiteral("/p/de.ini"), QStringLiteral("100")),
                unit.arg(QStringLiteral("Quit"), QStringLiteral(" Beenden"), QStringLiteral("Quit"),
                    QStringLiteral("/p/de.ini"), QStringLiteral("300")),
                unit.arg(QStringLiteral("Open the file"), QStringLiteral("Datei öffnen"), QString(),
                    QString(), QStringLiteral("50")),
                unit.arg(QStringLiteral("9.6.0"), QStringLiteral("6.2.0"),
                    QStringLiteral("VERSION"), QStringLiteral("/p/de.ini"), QStringLiteral("100")),
                QStringLiteral("INSERT INTO same_on_purpose VALUES ('/p/de.ini', 'Ok', 'h', 'OK')"),
                QStringLiteral("PRAGMA user_version = 2"),
            }));
    TranslationMemory memory;
    QCOMPARE(memory.Open(ParseMemoryLocation(m_path)), std::nullopt);
    const LanguagePair german { QStringLiteral("en"), QStringLiteral("de") };
    // " Save state" and "Save state" become one unit once blanks are dropped. Both Quit values
    // stay, with the later-changed " Beenden" first and without its blank. The unit with no file
    // or key is still found. The VERSION row is not kept as a unit, so "9.6.0" finds nothing.
    const QList<std::pair<QString, QStringList>> lookups {
        { QStringLiteral("Save state"), { "100 Spielstand speichern" } },
        { QStringLiteral("Quit"), { "100 Beenden", "100 Abbruch" } },
        { QStringLiteral("Open the files"), { "92 Datei öffnen" } },
        { QStringLiteral("9.6.0"), {} },
    };
    for (const auto& [text, expected] : lookups)
        QCOMPARE(Lines(memory.Lookup(text, german)), expected);
    // Four units remain: Save state, both Quit values and Open the file. value(0) yields a default
    // entry on an empty list, so an empty result fails the comparison instead of crashing.
    QCOMPARE(memory.Stats().value(0).Units, 4);
    QCOMPARE(memory.SameOnPurpose(QStringLiteral("/p/de.ini")).size(), 1);
    // The index's vocabulary, which the counts replaced, is gone.
    QVERIFY(!RunBehindTheMemory(m_path, { QStringLiteral("SELECT * FROM units_vocab") }));
}

void TranslationMemoryTest::keepsEachUnitOnce()
{
    TranslationMemory memory;
    QCOMPARE(memory.Open(ParseMemoryLocation(m_path)), std::nullopt);
    const MemoryUnit unit = Unit(QStringLiteral("Cancel"), QStringLiteral("Abbrechen"));
    // The same unit twice in one Add, and again in a later Add, is stored once. A second
    // translation of the same original is stored beside it, giving 2 units under one language
    // pair.
    QCOMPARE(memory.Add({ unit, unit }), std::nullopt);
    QCOMPARE(memory.Add({ unit, Unit(QStringLiteral("Cancel"), QStringLiteral("Abbruch")) }),
        std::nullopt);
    const QList<PairCount> stats = memory.Stats();
    QCOMPARE(stats.size(), 1);
    QCOMPARE(stats.first().Languages.Target, QStringLiteral("de"));
    QCOMPARE(stats.first().Units, 2);
}

void TranslationMemoryTest::findsExactTranslations()
{
    TranslationMemory memory;
    QCOMPARE(memory.Open(ParseMemoryLocation(m_path)), std::nullopt);
    MemoryUnit older = Unit(QStringLiteral("Cancel"), QStringLiteral("Abbruch"));
    // Dated a day earlier than the other translations of "Cancel".
    older.Changed = older.Changed.addDays(-1);
    QCOMPARE(memory.Add({ Unit(QStringLiteral("Cancel"), QStringLiteral("Abbrechen")), older,
                 Unit(QStringLiteral("Cancel "), QStringLiteral("Abbrechen ")) }),
        std::nullopt);
    const QHash<QString, QString> found = memory.ExactTranslations(
        { QStringLiteral("Cancel"), QStringLiteral("cancel"), QStringLiteral("Help") },
        { QStringLiteral("en"), QStringLiteral("de") });
    // "Cancel" maps to Abbrechen, not the older Abbruch. The lowercase "cancel" and "Help" have no
    // key in the result.
    QCOMPARE(found,
        (QHash<QString, QString> { { QStringLiteral("Cancel"), QStringLiteral("Abbrechen") } }));
}

void TranslationMemoryTest::keepsMarksAcrossSessions()
{
    // Marks are kept per file path. The "Tz" mark is set and then cleared, so after reopening only
    // "Ok" remains and another file has none.
    const QString pair = QStringLiteral("/work/app/de.ini");
    {
        TranslationMemory memory;
        QCOMPARE(memory.Open(ParseMemoryLocation(m_path)), std::nullopt);
        QCOMPARE(memory.MarkSameOnPurpose(pair, QStringLiteral("Ok"), QStringLiteral("OK"), true),
            std::nullopt);
        QCOMPARE(memory.MarkSameOnPurpose(pair, QStringLiteral("Tz"), QStringLiteral("UTC"), true),
            std::nullopt);
        QCOMPARE(memory.MarkSameOnPurpose(pair, QStringLiteral("Tz"), QStringLiteral("UTC"), false),
            std::nullopt);
    }
    TranslationMemory memory;
    QCOMPARE(memory.Open(ParseMemoryLocation(m_path)), std::nullopt);
    using Marks = QSet<QPair<QString, QString>>;
    QCOMPARE(
        memory.SameOnPurpose(pair), (Marks { { QStringLiteral("Ok"), QStringLiteral("OK") } }));
    QCOMPARE(memory.SameOnPurpose(QStringLiteral("/work/app/fr.ini")), Marks {});
}

void TranslationMemoryTest::refusesANewerSchema()
{
    {
        TranslationMemory memory;
        QCOMPARE(memory.Open(ParseMemoryLocation(m_path)), std::nullopt);
    }
    QVERIFY(RunBehindTheMemory(m_path, { QStringLiteral("PRAGMA user_version = 99") }));
    TranslationMemory memory;
    // Open reports refusal as a message; value_or makes a successful open, which returns nullopt,
    // fail the check.
    QVERIFY(memory.Open(ParseMemoryLocation(m_path))
                .value_or(QString())
                .contains(QStringLiteral("newer")));
}

void TranslationMemoryTest::marksAMemoryMadeBeforeTheMark()
{
    {
        TranslationMemory memory;
        QCOMPARE(memory.Open(ParseMemoryLocation(m_path)), std::nullopt);
        QCOMPARE(memory.Add({ Unit(QStringLiteral("Cancel"), QStringLiteral("Abbrechen")) }),
            std::nullopt);
    }
    // An application_id of 0 stands for a file written before the mark existed. Open must accept
    // it and write MemoryApplicationId back.
    QVERIFY(RunBehindTheMemory(m_path, { QStringLiteral("PRAGMA application_id = 0") }));
    {
        TranslationMemory memory;
        QCOMPARE(memory.Open(ParseMemoryLocation(m_path)), std::nullopt);
        QCOMPARE(memory.Stats().size(), 1);
    }
    QFile file(m_path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // SQLite keeps the application_id big-endian at byte 68 of the file.
    QCOMPARE(qFromBigEndian<qint32>(file.read(72).constData() + 68), MemoryApplicationId);
}

// The version before kept no section with a place: its units stay, and places gain sections.
void TranslationMemoryTest::keepsTheUnitsOfAMemoryWithoutSections()
{
    MemoryUnit open = Unit(QStringLiteral("Open a file"), QStringLiteral("Eine Datei öffnen"));
    open.File = QStringLiteral("/p/de.ini");
    open.Key = QStringLiteral("Title");
    {
        TranslationMemory memory;
        QCOMPARE(memory.Open(ParseMemoryLocation(m_path)), std::nullopt);
        QCOMPARE(memory.Add({ open }), std::nullopt);
    }
    // Dropping the section column and setting version 4 gives the schema of the version before.
    // Open must convert it, keep the earlier unit, and accept a unit with a section under the same
    // file and key.
    QVERIFY(RunBehindTheMemory(m_path,
        { QStringLiteral("ALTER TABLE occurrences DROP COLUMN section"),
            QStringLiteral("PRAGMA user_version = 4") }));
    TranslationMemory memory;
    QCOMPARE(memory.Open(ParseMemoryLocation(m_path)), std::nullopt);
    MemoryUnit save = Unit(QStringLiteral("Save the file"), QStringLiteral("Die Datei speichern"));
    save.File = open.File;
    save.Key = open.Key;
    save.Section = QStringLiteral("Save");
    QCOMPARE(memory.Add({ save }), std::nullopt);
    const LanguagePair german { QStringLiteral("en"), QStringLiteral("de") };
    QCOMPARE(Lines(memory.Lookup(open.Original, german)), QStringList { "100 Eine Datei öffnen" });
    const Suggestions saved = memory.Lookup(save.Original, german);
    QCOMPARE(saved.size(), 1);
    QCOMPARE(saved.first().Unit.Section, QStringLiteral("Save"));
}

// No widgets are needed, so a core application is enough.
QTEST_GUILESS_MAIN(TranslationMemoryTest)
#include "tst_translationmemory.moc"
