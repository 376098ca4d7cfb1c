/*
 * Checks how a file's language is found: from its path, from declaration lines inside it, and by
 * DetectLanguage combining both with a user's pick, together with which keys count as declarations
 * and the list offered for picking. Path rows expect a code and an English display name, both
 * empty when nothing fits; declaration rows expect only a code. The order tested is a pick that
 * names a language first, then the path, then the declarations.
 */
#include "language.h"

#include <QTest>

class TestLanguage : public QObject {
    Q_OBJECT
private slots:
    void fromPath_data();
    void fromPath();
    void fromDeclarations_data();
    void fromDeclarations();
    void pathComesBeforeDeclarations();
    void pickComesFirst_data();
    void pickComesFirst();
    void knowsDeclarationKeys_data();
    void knowsDeclarationKeys();
    void offersEveryLanguageOnce();
};

void TestLanguage::fromPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("code");
    // Expected English display name; code and name are both empty when the path tells nothing.
    QTest::addColumn<QString>("name");

    QTest::newRow("English name") << "/x/Japanese.lng"
                                  << "ja"
                                  << "Japanese";
    QTest::newRow("installer message file") << "Russian.isl"
                                            << "ru"
                                            << "Russian";
    QTest::newRow("two-letter code") << "lang/de.ini"
                                     << "de"
                                     << "German";
    QTest::newRow("code with territory") << "pt_BR.ini"
                                         << "pt_BR"
                                         << "Portuguese (Brazil)";
    // Hyphen and lower case are normalised to the underscore form pt_BR.
    QTest::newRow("territory with a hyphen, lower case") << "pt-br.ini"
                                                         << "pt_BR"
                                                         << "Portuguese (Brazil)";
    // A territory code Qt cannot name is shown as the code in parentheses.
    QTest::newRow("territory Qt does not know") << "ta_CE.ini"
                                                << "ta_CE"
                                                << "Tamil (CE)";
    // A code may follow the program's name after an underscore or sit between dots.
    QTest::newRow("code after the program's name") << "myapp_fr.ini"
                                                   << "fr"
                                                   << "French";
    QTest::newRow("code between dots") << "strings.it.ini"
                                       << "it"
                                       << "Italian";
    QTest::newRow("English name after a hyphen") << "Setup-German.lng"
                                                 << "de"
                                                 << "German";
    // Language names count in English, in the language itself, in older forms and in installer
    // variant names such as BrazilianPortuguese.
    QTest::newRow("name in the language itself") << "Français.lng"
                                                 << "fr"
                                                 << "French";
    QTest::newRow("installer's name for a variant") << "BrazilianPortuguese.isl"
                                                    << "pt_BR"
                                                    << "Portuguese (Brazil)";
    QTest::newRow("territory after the name") << "PortuguesePT.lang"
                                              << "pt_PT"
                                              << "Portuguese (Portugal)";
    QTest::newRow("older English name") << "Azeri.lang"
                                        << "az"
                                        << "Azerbaijani";
    // A script-named Chinese file is expected to give the code with the China territory.
    QTest::newRow("Chinese by script") << "ChineseSimplified.isl"
                                       << "zh_CN"
                                       << "Chinese (China)";
    // Folders are searched too: one directly holding the file, or one above the fixed LC_MESSAGES
    // folder.
    QTest::newRow("folder named by code") << "/home/u/app/lang/ru/main.ini"
                                          << "ru"
                                          << "Russian";
    QTest::newRow("folder above a fixed folder") << "locale/uk/LC_MESSAGES/app.ini"
                                                 << "uk"
                                                 << "Ukrainian";
    // Three letters are read as a word, not a code, whether after an underscore or as a folder
    // name.
    QTest::newRow("three-letter word in a name is no code") << "my_app.ini"
                                                            << ""
                                                            << "";
    QTest::newRow("three letters alone are a word") << "lang/new/strings.ini"
                                                    << ""
                                                    << "";
    QTest::newRow("plain name") << "/tmp/strings.ini"
                                << ""
                                << "";
    // it is four folders above the file, too far up to count.
    QTest::newRow("folder far above names nothing") << "/it/a/b/c/strings.ini"
                                                    << ""
                                                    << "";
}

void TestLanguage::fromPath()
{
    QFETCH(QString, path);
    QFETCH(QString, code);
    QFETCH(QString, name);

    const Language language = LanguageFromPath(path);
    QCOMPARE(language.Code, code);
    QCOMPARE(language.Name, name);
}

void TestLanguage::fromDeclarations_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("code");

    // The name is read whether written in the language itself, as angle-bracketed escapes, or
    // quoted with blanks around a key in any case.
    QTest::newRow("name in the language itself")
        << QStringList { "[LangOptions]", "LanguageName=Deutsch", "LanguageID=$0407" } << "de";
    QTest::newRow("name in escapes")
        << QStringList { "LanguageName=<0420><0443><0441><0441><043A><0438><0439>" } << "ru";
    QTest::newRow("blanks and quotes") << QStringList { "  languagename = \"Polish\"" } << "pl";
    // With the next row: a recognised LanguageName wins over LanguageID whatever their order, and
    // the identifier is used only when the name is unknown.
    QTest::newRow("unknown name, then the identifier")
        << QStringList { "LanguageName=Klingon", "LanguageID=$0416" } << "pt_BR";
    QTest::newRow("identifier before the name")
        << QStringList { "LanguageID=$0416", "", "\tLanguageName=Deutsch" } << "de";
    // The identifier may be written with $, with 0x, or in decimal.
    QTest::newRow("identifier in C's hexadecimal")
        << QStringList { "LanguageID=0x0C0C" } << "fr_CA";
    QTest::newRow("identifier in decimal") << QStringList { "LanguageID=1049" } << "ru";
    QTest::newRow("variant known by its language") << QStringList { "LanguageID=$1407" } << "de";
    // A zero identifier and one that is no number both leave the code empty.
    QTest::newRow("identifier of no language") << QStringList { "LanguageID=$0000" } << "";
    QTest::newRow("identifier that is no number") << QStringList { "LanguageID=German" } << "";
    // The key must match whole; a longer key that starts with LanguageName is ignored.
    QTest::newRow("key that only starts the same")
        << QStringList { "LanguageNameShort=Deutsch" } << "";
    QTest::newRow("nothing declared") << QStringList { "Open=Öffnen" } << "";
}

void TestLanguage::fromDeclarations()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, code);

    QCOMPARE(LanguageFromDeclarations(lines).Code, code);
}

void TestLanguage::pathComesBeforeDeclarations()
{
    const QStringList lines { "LanguageName=Deutsch" };
    // A code in the file name beats a declared name; without one the declaration gives de, and
    // with neither nothing is known.
    QCOMPARE(DetectLanguage(QStringLiteral("fr.ini"), lines).Code, QStringLiteral("fr"));
    QCOMPARE(DetectLanguage(QStringLiteral("strings.ini"), lines).Code, QStringLiteral("de"));
    QVERIFY(!DetectLanguage(QStringLiteral("strings.ini"), {}).isKnown());
}

void TestLanguage::pickComesFirst_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("picked");
    QTest::addColumn<QString>("code");

    QTest::newRow("a pick wins over the name") << "fr.ini" << QStringList {} << "de"
                                               << "de";
    QTest::newRow("a pick wins over a declaration")
        << "strings.ini" << QStringList { "LanguageName=Deutsch" } << "ru"
        << "ru";
    QTest::newRow("the name when nothing is picked")
        << "fr.ini" << QStringList { "LanguageName=Deutsch" } << ""
        << "fr";
    QTest::newRow("a declaration where the name tells nothing")
        << "de-synced.isl" << QStringList { "[LangOptions]", "LanguageName=Deutsch" } << ""
        << "de";
    // A pick naming no language is ignored, and the file name decides.
    QTest::newRow("a pick of no language leaves the name") << "fr.ini" << QStringList {} << "xx_YY"
                                                           << "fr";
    QTest::newRow("nothing tells") << "strings.ini" << QStringList { "Open=Ouvrir" } << ""
                                   << "";
}

void TestLanguage::pickComesFirst()
{
    QFETCH(QString, path);
    QFETCH(QStringList, lines);
    QFETCH(QString, picked);
    QFETCH(QString, code);

    QCOMPARE(DetectLanguage(path, lines, picked).Code, code);
}

void TestLanguage::knowsDeclarationKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("declares");

    QTest::newRow("language name") << "LanguageName" << true;
    // Keys are compared ignoring case and may contain an underscore.
    QTest::newRow("code page in upper case") << "LANGUAGECODEPAGE" << true;
    QTest::newRow("locale identifier with an underscore") << "LOCALE_ID" << true;
    QTest::newRow("translator") << "TRANSLATOR" << true;
    QTest::newRow("version") << "Version" << true;
    // Keys that merely contain Language or Version are messages, not declarations.
    QTest::newRow("a message about the language") << "LanguageChanged" << false;
    QTest::newRow("a message naming a version") << "NewVersionAvailable" << false;
    QTest::newRow("a key of other characters") << "Language:Name" << false;
}

void TestLanguage::knowsDeclarationKeys()
{
    QFETCH(QString, key);
    QFETCH(bool, declares);

    QCOMPARE(IsDeclarationKey(key), declares);
}

void TestLanguage::offersEveryLanguageOnce()
{
    const QList<Language> languages = PickableLanguages();
    // More than 100 languages are expected, each code once, including the five common ones checked
    // below.
    QVERIFY(languages.size() > 100);
    QStringList codes;
    for (const Language& language : languages)
        codes.append(language.Code);
    // Building a set drops repeated codes, so equal sizes mean no code repeats.
    QCOMPARE(QSet<QString>(codes.begin(), codes.end()).size(), codes.size());
    // The failure message names the missing code.
    for (const char* code : { "de", "ja", "pt", "ru", "zh" })
        QVERIFY2(codes.contains(QLatin1String(code)), code);
}

// QTEST_GUILESS_MAIN runs the tests with a core application and no widgets.
QTEST_GUILESS_MAIN(TestLanguage)
#include "tst_language.moc"
