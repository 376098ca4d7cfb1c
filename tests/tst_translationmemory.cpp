#include "translationmemory.h"

#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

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

} // namespace

class TranslationMemoryTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void createsAPrivateFileOnFirstUse();
    void looksUp_data();
    void looksUp();
    void keepsEachUnitOnce();
    void findsExactTranslations();
    void keepsMarksAcrossSessions();
    void refusesANewerSchema();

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
    {
        QSqlDatabase database
            = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        database.setDatabaseName(m_path);
        QVERIFY(database.open());
        QSqlQuery(QStringLiteral("PRAGMA user_version = 99"), database);
        database.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
    TranslationMemory memory;
    QVERIFY(memory.Open(ParseMemoryLocation(m_path))
                .value_or(QString())
                .contains(QStringLiteral("newer")));
}

QTEST_GUILESS_MAIN(TranslationMemoryTest)
#include "tst_translationmemory.moc"
