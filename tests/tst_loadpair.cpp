#include "loadpair.h"
#include "translationtable.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Reading a pair as both front ends do: both files whole, then the table filled and checked once.
class LoadPairTest : public QObject {
    Q_OBJECT

private slots:
    void loadsOrSaysWhy_data();
    void loadsOrSaysWhy();
    void checksOnce();
};

namespace {

const QByteArray Original = "[A]\r\nOpen=Open\r\nSave=Save %s\r\n";
const QByteArray Translation = "[A]\nOpen=Offnen\nSave=Sichern\n";
const QStringList Before { QStringLiteral("Kept=as it was") };

} // namespace

void LoadPairTest::loadsOrSaysWhy_data()
{
    QTest::addColumn<QByteArray>("original");
    QTest::addColumn<QByteArray>("translation");
    QTest::addColumn<int>("missing");
    QTest::addColumn<QByteArray>("encoding");
    // The files that failed, by name, with whether they are missing; empty when loaded.
    QTest::addColumn<QStringList>("failures");
    QTest::addColumn<QStringList>("newLines");

    const QByteArray none;
    const int fails = int(MissingTranslation::Fails);
    const int copies = int(MissingTranslation::CopiesOriginal);
    QTest::newRow("both files") << Original << Translation << fails << none << QStringList()
                                << QStringList { "[A]", "Open=Offnen", "Save=Sichern" };
    QTest::newRow("no translation starts as the original")
        << Original << none << copies << none << QStringList()
        << QStringList { "[A]", "Open=Open", "Save=Save %s" };
    QTest::newRow("no translation where one is needed")
        << Original << none << fails << none << QStringList { "Language.ini.New missing" }
        << Before;
    QTest::newRow("no original") << none << Translation << copies << none
                                 << QStringList { "Language.ini missing" } << Before;
    QTest::newRow("neither file, both named")
        << none << none << fails << none
        << QStringList { "Language.ini missing", "Language.ini.New missing" } << Before;
    QTest::newRow("translation not in the encoding asked for")
        << Original
        << QByteArray("[A]\nOpen=\xD6"
                      "ffnen\n")
        << fails << QByteArray("UTF-8") << QStringList { "Language.ini.New unreadable" } << Before;
}

void LoadPairTest::loadsOrSaysWhy()
{
    QFETCH(QByteArray, original);
    QFETCH(QByteArray, translation);
    QFETCH(int, missing);
    QFETCH(QByteArray, encoding);
    QFETCH(QStringList, failures);
    QFETCH(QStringList, newLines);

    QTemporaryDir dir;
    const auto write = [&dir](const QString& name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        if (!bytes.isEmpty() && file.open(QIODevice::WriteOnly))
            file.write(bytes);
    };
    write(QStringLiteral("Language.ini"), original);
    write(QStringLiteral("Language.ini.New"), translation);
    TranslationTable table;
    table.NewLines().Assign(Before);

    const LoadResult loaded = Load(table, dir.filePath(QStringLiteral("Language.ini")),
        dir.filePath(QStringLiteral("Language.ini.New")), MissingTranslation(missing), encoding);
    QStringList failed;
    for (const LoadFailure& failure : loaded.Failures) {
        QVERIFY(!failure.Reason.isEmpty());
        failed.append(QFileInfo(failure.Path).fileName()
            + (failure.Missing ? QStringLiteral(" missing") : QStringLiteral(" unreadable")));
    }
    QCOMPARE(failed, failures);
    QCOMPARE(loaded.Ok(), failures.isEmpty());
    QCOMPARE(table.NewLines().Lines(), newLines);
    // The original is never written, so its bytes are not kept.
    QVERIFY(!loaded.OriginalFormat.Source);
}

void LoadPairTest::checksOnce()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Language.ini"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(Original);
    file.close();
    TranslationTable table;
    QSignalSpy progress(&table, &TranslationTable::ProgressChanged);

    QVERIFY(
        Load(table, path, path + QStringLiteral(".New"), MissingTranslation::CopiesOriginal).Ok());
    QCOMPARE(progress.size(), 1);
    QCOMPARE(table.CurrentProgress().Values, 2);
    QCOMPARE(table.CurrentProgress().Translated, 0);
}

QTEST_GUILESS_MAIN(LoadPairTest)
#include "tst_loadpair.moc"
