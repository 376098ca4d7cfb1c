/*
 * Checks that PairSettings keeps its values per ordered pair of files, in a settings file under an
 * empty XDG_CONFIG_HOME. Each test makes fresh PairSettings objects for the same paths and expects
 * to read back what an earlier object stored.
 */
#include "pairsettings.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class TestPairSettings : public QObject {
    Q_OBJECT
private slots:
    void init();
    void rememberedPerPair();
    void samePairByAnyPath();
    void emptyForgetsTheChoice();

private:
    std::unique_ptr<QTemporaryDir> m_config;
};

// Runs before every test, so each test starts with an empty config folder; replacing the old
// QTemporaryDir deletes the previous one.
void TestPairSettings::init()
{
    m_config = std::make_unique<QTemporaryDir>();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config->path()));
}

void TestPairSettings::rememberedPerPair()
{
    PairSettings(QStringLiteral("/a/English.ini"), QStringLiteral("/a/German.ini"))
        .SetSpellingLanguage(QStringLiteral("de_AT"));
    PairSettings(QStringLiteral("/a/English.ini"), QStringLiteral("/a/French.ini"))
        .SetSpellingLanguage(PairSettings::NoSpelling);

    QCOMPARE(PairSettings(QStringLiteral("/a/English.ini"), QStringLiteral("/a/German.ini"))
                 .SpellingLanguage(),
        QStringLiteral("de_AT"));
    QCOMPARE(PairSettings(QStringLiteral("/a/English.ini"), QStringLiteral("/a/French.ini"))
                 .SpellingLanguage(),
        PairSettings::NoSpelling);
    // The order of the paths counts: German to English is another pair than English to German, so
    // nothing is stored for it.
    QCOMPARE(PairSettings(QStringLiteral("/a/German.ini"), QStringLiteral("/a/English.ini"))
                 .SpellingLanguage(),
        QString());
    // The settings file sits at quillomat/pairs.ini inside the config folder.
    QVERIFY(QFile::exists(m_config->filePath(QStringLiteral("quillomat/pairs.ini"))));
}

void TestPairSettings::samePairByAnyPath()
{
    const QString folder = QDir::currentPath();
    // These paths are spelt unlike the ones read back below, but they name the same files:
    // "sub/.." drops out, and "en.ini" and "ru.ini" resolve against the current folder.
    PairSettings(folder + QStringLiteral("/sub/../en.ini"), folder + QStringLiteral("/ru.ini"))
        .SetValue(QStringLiteral("sourceLanguage"), QStringLiteral("en"));

    QCOMPARE(PairSettings(QStringLiteral("en.ini"), QStringLiteral("ru.ini"))
                 .Value(QStringLiteral("sourceLanguage")),
        QVariant(QStringLiteral("en")));
}

void TestPairSettings::emptyForgetsTheChoice()
{
    PairSettings pair(QStringLiteral("/b/en.ini"), QStringLiteral("/b/de.ini"));
    pair.SetSpellingLanguage(QStringLiteral("de_DE"));
    // Setting an empty language removes the stored key, so the generic Value below falls back to
    // the default it is given, 7.
    pair.SetSpellingLanguage(QString());

    QCOMPARE(pair.SpellingLanguage(), QString());
    QCOMPARE(pair.Value(QStringLiteral("spellingLanguage"), 7), QVariant(7));
}

QTEST_GUILESS_MAIN(TestPairSettings)
#include "tst_pairsettings.moc"
