#include "memoryschema.h"
#include "translationmemory.h"

#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

MemoryUnit Unit(const QString& original, const QString& translation,
    const QString& target = QStringLiteral("de"), const QString& source = QStringLiteral("en"))
{
    return { original, translation, source, target, QStringLiteral("Key"), QStringLiteral("de.ini"),
        QDateTime::currentDateTimeUtc() };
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
    bool ran = true;
    {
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
    void findsACloseUnitAmongMany_data();
    void findsACloseUnitAmongMany();
    void upgradesAMemoryWithoutTrigramCounts();
    void keepsEachUnitOnce();
    void findsExactTranslations();
    void keepsMarksAcrossSessions();
    void refusesANewerSchema();
    void marksAMemoryMadeBeforeTheMark();

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_path;
};

void TranslationMemoryTest::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    m_path = m_folder->filePath(QStringLiteral("new/memory.sqlite"));
}

void TranslationMemoryTest::createsAPrivateFileOnFirstUse()
{
    TranslationMemory memory;
    QCOMPARE(memory.Open(ParseMemoryLocation(m_path)), std::nullopt);
    QVERIFY(memory.Add({ Unit(QStringLiteral("Cancel"), QStringLiteral("Abbrechen")) })
        == std::nullopt);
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
    QTest::newRow("placeholders weigh as one character")
        << "Copy %1 files" << german << QStringList { "91 %2 Dateien kopieren" };
    QTest::newRow("too short for trigrams: only exact")
        << "OK" << german << QStringList { "100 OK" };
}

void TranslationMemoryTest::looksUp()
{
    QFETCH(QString, text);
    QFETCH(LanguagePair, languages);
    QFETCH(QStringList, expected);
    TranslationMemory memory;
    QCOMPARE(memory.Open(ParseMemoryLocation(m_path)), std::nullopt);
    QCOMPARE(memory.Add({
                 Unit(QStringLiteral("Open the file"), QStringLiteral("Datei öffnen")),
                 Unit(QStringLiteral("Open the files"), QStringLiteral("Die Datei öffnen")),
                 Unit(QStringLiteral("Open all files"), QStringLiteral("Dateien öffnen")),
                 Unit(QStringLiteral("Open the file"), QStringLiteral("Ouvrir le fichier"),
                     QStringLiteral("fr")),
                 Unit(QStringLiteral("Save all"), QStringLiteral("Salvar tudo"),
                     QStringLiteral("pt_BR")),
                 Unit(QStringLiteral("Copy %2 files"), QStringLiteral("%2 Dateien kopieren")),
                 Unit(QStringLiteral("OK"), QStringLiteral("OK")),
                 Unit(QStringLiteral("Close the window"), QStringLiteral("Fenster schließen")),
             }),
        std::nullopt);
    QCOMPARE(Lines(memory.Lookup(text, languages)), expected);
}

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
    for (int i = 0; i < 3000; ++i) {
        units.append(Unit(
            QStringLiteral("Select the bookmark %1 from the list").arg(i, 9, 10, QLatin1Char('0')),
            QStringLiteral("Lesezeichen %1 auswählen").arg(i)));
    }
    units.append(Unit(QStringLiteral("Remove the selected bookmark from the list"),
        QStringLiteral("Lesezeichen aus der Liste entfernen")));
    QCOMPARE(memory.Add(units), std::nullopt);
    QCOMPARE(Lines(memory.Lookup(text, { QStringLiteral("en"), QStringLiteral("de") }, 1)),
        QStringList { expected });
}

void TranslationMemoryTest::upgradesAMemoryWithoutTrigramCounts()
{
    {
        TranslationMemory memory;
        QCOMPARE(memory.Open(ParseMemoryLocation(m_path)), std::nullopt);
        QCOMPARE(
            memory.Add({ Unit(QStringLiteral("Open the file"), QStringLiteral("Datei öffnen")) }),
            std::nullopt);
    }
    QVERIFY(RunBehindTheMemory(m_path,
        { QStringLiteral("DROP TABLE trigram_units"), QStringLiteral("PRAGMA user_version = 1") }));
    TranslationMemory memory;
    QCOMPARE(memory.Open(ParseMemoryLocation(m_path)), std::nullopt);
    QCOMPARE(Lines(memory.Lookup(
                 QStringLiteral("Open the files"), { QStringLiteral("en"), QStringLiteral("de") })),
        QStringList { "92 Datei öffnen" });
}

void TranslationMemoryTest::keepsEachUnitOnce()
{
    TranslationMemory memory;
    QCOMPARE(memory.Open(ParseMemoryLocation(m_path)), std::nullopt);
    const MemoryUnit unit = Unit(QStringLiteral("Cancel"), QStringLiteral("Abbrechen"));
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
    older.Changed = older.Changed.addDays(-1);
    QCOMPARE(memory.Add({ Unit(QStringLiteral("Cancel"), QStringLiteral("Abbrechen")), older,
                 Unit(QStringLiteral("Cancel "), QStringLiteral("Abbrechen ")) }),
        std::nullopt);
    const QHash<QString, QString> found = memory.ExactTranslations(
        { QStringLiteral("Cancel"), QStringLiteral("cancel"), QStringLiteral("Help") },
        { QStringLiteral("en"), QStringLiteral("de") });
    QCOMPARE(found,
        (QHash<QString, QString> { { QStringLiteral("Cancel"), QStringLiteral("Abbrechen") } }));
}

void TranslationMemoryTest::keepsMarksAcrossSessions()
{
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

QTEST_GUILESS_MAIN(TranslationMemoryTest)
#include "tst_translationmemory.moc"
