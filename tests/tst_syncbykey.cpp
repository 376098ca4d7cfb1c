#include "syncbykey.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

class SyncByKeyTest : public QObject {
    Q_OBJECT

private slots:
    void syncs_data();
    void syncs();
    void syncsRealSizeFiles();
};

void SyncByKeyTest::syncs_data()
{
    QTest::addColumn<QStringList>("original");
    QTest::addColumn<QStringList>("translation");
    QTest::addColumn<QStringList>("synced");
    // Keys added, dropped, renamed-looking pairs, translator comments: one letter a line each.
    QTest::addColumn<QStringList>("report");

    QTest::newRow("added key keeps the original's value")
        << QStringList { "[A]", "Open=Open", "New=New", "Quit=Quit" }
        << QStringList { "[A]", "Open=Öffnen", "Quit=Ende" }
        << QStringList { "[A]", "Open=Öffnen", "New=New", "Quit=Ende" }
        << QStringList { "added [A] New" };
    QTest::newRow("removed key is dropped")
        << QStringList { "[A]", "Open=Open" } << QStringList { "[A]", "Open=Öffnen", "Old=Alt" }
        << QStringList { "[A]", "Open=Öffnen" } << QStringList { "dropped [A] Old = Alt" };
    QTest::newRow("moved key follows the original")
        << QStringList { "[A]", "b=B", "a=A" } << QStringList { "[A]", "a=1", "b=2" }
        << QStringList { "[A]", "b=2", "a=1" } << QStringList {};
    QTest::newRow("renamed key looks renamed")
        << QStringList { "[A]", "Open=Open", "ViewLog=View log", "Quit=Quit" }
        << QStringList { "[A]", "Open=Öffnen", "ShowLog=Log zeigen", "Quit=Ende" }
        << QStringList { "[A]", "Open=Öffnen", "ViewLog=View log", "Quit=Ende" }
        << QStringList { "added [A] ViewLog", "dropped [A] ShowLog = Log zeigen",
               u"renamed [A] ShowLog → [A] ViewLog"_qs };
    QTest::newRow("duplicate keys pair in order")
        << QStringList { "k=1", "k=2", "k=3" } << QStringList { "k=eins", "k=zwei" }
        << QStringList { "k=eins", "k=zwei", "k=3" } << QStringList { "added k" };
    QTest::newRow("section moved")
        << QStringList { "[B]", "x=X", "[A]", "x=Y" }
        << QStringList { "[A]", "x=Ypsilon", "[B]", "x=Iks" }
        << QStringList { "[B]", "x=Iks", "[A]", "x=Ypsilon" } << QStringList {};
    QTest::newRow("translator header kept, other comments reported")
        << QStringList { "; Language file", "; Version 2", "[A]", "k=v" }
        << QStringList { "; German by Anna", "[A]", "; checked", "k=w" }
        << QStringList { "; German by Anna", "[A]", "k=w" } << QStringList { "comment ; checked" };
    QTest::newRow("blanks around the equals sign")
        << QStringList { "Key = Value" } << QStringList { "Key= Wert" }
        << QStringList { "Key = Wert" } << QStringList {};
    QTest::newRow("key differs only in case")
        << QStringList { "[Main]", "FileOpen=Open" } << QStringList { "[MAIN]", "FILEOPEN=Öffnen" }
        << QStringList { "[Main]", "FileOpen=Öffnen" } << QStringList {};
    QTest::newRow("exact case wins over another case")
        << QStringList { "Open=Open" } << QStringList { "OPEN=Auf", "Open=Öffnen" }
        << QStringList { "Open=Öffnen" } << QStringList { "dropped OPEN = Auf" };
    QTest::newRow("translation shorter")
        << QStringList { "a=1", "", "; c", "b=2", "c=3" } << QStringList { "a=eins" }
        << QStringList { "a=eins", "", "; c", "b=2", "c=3" }
        << QStringList { "added b", "added c" };
    QTest::newRow("translation longer")
        << QStringList { "a=1" } << QStringList { "a=eins", "b=zwei", "c=drei" }
        << QStringList { "a=eins" } << QStringList { "dropped b = zwei", "dropped c = drei" };
}

void SyncByKeyTest::syncs()
{
    QFETCH(QStringList, original);
    QFETCH(QStringList, translation);
    QFETCH(QStringList, synced);
    QFETCH(QStringList, report);

    const SyncResult result = SyncByKey(original, translation);
    QCOMPARE(result.Lines, synced);
    QCOMPARE(result.OriginalLine.size(), result.Lines.size());
    QStringList said;
    const auto name = [](const KeyedLine& line) {
        return line.Section.isEmpty() ? line.Key : u"[%1] %2"_qs.arg(line.Section, line.Key);
    };
    for (const KeyedLine& line : result.Report.Added)
        said.append(QStringLiteral("added ") + name(line));
    for (const KeyedLine& line : result.Report.Dropped)
        said.append(QStringLiteral("dropped ") + name(line) + QStringLiteral(" = ") + line.Value);
    for (const auto& [from, to] : result.Report.Renamed)
        said.append(QStringLiteral("renamed ") + name(from) + u" → "_qs + name(to));
    for (const QString& comment : result.Report.TranslatorComments)
        said.append(QStringLiteral("comment ") + comment);
    QCOMPARE(said, report);

    // Syncing what is already synced changes nothing.
    const SyncResult again = SyncByKey(original, result.Lines);
    QCOMPARE(again.Lines, result.Lines);
    QVERIFY(again.Report.Added.size() <= result.Report.Added.size());
    QVERIFY(again.Report.Dropped.isEmpty());
}

// A newer original (keys added, removed, renamed, moved) with an older translation of it.
void SyncByKeyTest::syncsRealSizeFiles()
{
    const auto read = [](const char* name) {
        QFile file(QFINDTESTDATA(QLatin1String("data/") + QLatin1String(name)));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("missing test data %s", name);
        return QString::fromUtf8(file.readAll()).split(u'\n');
    };
    const QStringList original = read("sync-original.ini");
    const QStringList translation = read("sync-translation.ini");
    QVERIFY(original.size() > 300);

    const SyncResult result = SyncByKey(original, translation);
    QCOMPARE(result.Lines.size(), original.size());
    // Made with 12 keys added, 2 renamed, 2 removed and two pairs swapped.
    QCOMPARE(result.Report.Added.size(), 14);
    QCOMPARE(result.Report.Dropped.size(), 4);
    QCOMPARE(result.Report.Renamed.size(), 2);
    QCOMPARE(result.Report.Kept + result.Report.Added.size(),
        original.filter(QRegularExpression(QStringLiteral("^[^;].*="))).size());
    QCOMPARE(result.Lines.first(), u"; Deutsche Übersetzung von Anna Beispiel"_qs);
    for (int i = 0; i < original.size(); ++i) {
        const qsizetype split = original.at(i).indexOf(u'=');
        if (split >= 0 && !original.at(i).startsWith(u';'))
            QCOMPARE(result.Lines.at(i).left(split + 1), original.at(i).left(split + 1));
    }
    QCOMPARE(SyncByKey(original, result.Lines).Lines, result.Lines);
}

QTEST_GUILESS_MAIN(SyncByKeyTest)
#include "tst_syncbykey.moc"
