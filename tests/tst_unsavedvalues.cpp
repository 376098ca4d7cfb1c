/*
 * Checks the round trip of unsaved values through a recovery file. UnsavedValuesOf takes the
 * values committed after a save from a table, WriteRecovery writes them and ReadRecovery reads
 * them back. PutBackValues then places them into a table loaded from whatever the disk holds now.
 * Values are matched by key, so moved, sorted or added lines on disk do not matter. When the disk
 * holds a value for a recovered key that differs from both the saved and the recovered one, the
 * disk value is kept and the key is listed in ChangedElsewhere.
 */
#include "translationtable.h"
#include "unsavedvalues.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

const QStringList Original { "[A]", "Open=Open", "Save=Save", "Quit=Quit" };
// Saved without the key Quit; the window then stored two values, one of them for Quit.
const QStringList Saved { "[A]", "Open=Öffnen", "Save=Save" };

// Commits as the window does: the line a value makes, written into the table.
bool Commit(TranslationTable& table, int row, const QString& value)
{
    const std::optional<QString> line = table.CommittedLine(row, value);
    return line && table.CommitLine(row, *line);
}

} // namespace

class UnsavedValuesTest : public QObject {
    Q_OBJECT

private slots:
    void putsBackByKey_data();
    void putsBackByKey();
};

void UnsavedValuesTest::putsBackByKey_data()
{
    QTest::addColumn<QStringList>("onDisk");
    QTest::addColumn<QStringList>("recovered");
    QTest::addColumn<QStringList>("changedElsewhere");

    QTest::newRow("the file as saved")
        << Saved << QStringList { "[A]", "Open=Öffnen", "Save=Speichern", "Quit=Beenden" }
        << QStringList {};
    QTest::newRow("lines added at the top")
        << QStringList { "; by Anna", "; version 2", "[A]", "Open=Öffnen", "Save=Save" }
        << QStringList { "; by Anna", "; version 2", "[A]", "Open=Öffnen", "Save=Speichern",
               "Quit=Beenden" }
        << QStringList {};
    QTest::newRow("keys sorted again")
        << QStringList { "[A]", "Save=Save", "Open=Öffnen" }
        << QStringList { "[A]", "Save=Speichern", "Quit=Beenden", "Open=Öffnen" } << QStringList {};
    QTest::newRow("recovered keys that another program wrote keep its values")
        << QStringList { "[A]", "Open=Öffnen", "Save=Sichern", "Quit=Ende" }
        << QStringList { "[A]", "Open=Öffnen", "Save=Sichern", "Quit=Ende" }
        << QStringList { "[A] Save", "[A] Quit" };
    QTest::newRow("a value another program wrote just the same is no change")
        << QStringList { "[A]", "Open=Öffnen", "Save=Speichern" }
        << QStringList { "[A]", "Open=Öffnen", "Save=Speichern", "Quit=Beenden" } << QStringList {};
}

void UnsavedValuesTest::putsBackByKey()
{
    QFETCH(QStringList, onDisk);

    TranslationTable edited;
    edited.PairLines(Original, Saved);
    // savedRows is taken before the commits, so UnsavedValuesOf compares each row with its saved
    // line and finds only the two commits.
    const QStringList savedRows = edited.NewLines().Lines();
    QVERIFY(Commit(edited, 2, QStringLiteral("Speichern")));
    QVERIFY(Commit(edited, 3, QStringLiteral("Beenden")));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("recovery.json"));
    UnsavedEdits kept;
    kept.Time = QDateTime::currentDateTime();
    kept.Translation.Exists = true;
    kept.Translation.Hash = 0xfedcba9876543210;
    kept.Values = UnsavedValuesOf(edited, savedRows, edited.NewLines().Lines());
    QCOMPARE(kept.Values.size(), 2);
    // WriteRecovery returns an empty string on success, and both the values and the hash must come
    // back unchanged from ReadRecovery.
    QCOMPARE(WriteRecovery(path, kept), QString());
    const std::optional<UnsavedEdits> read = ReadRecovery(path);
    QVERIFY(read);
    QCOMPARE(read->Values, kept.Values);
    QCOMPARE(read->Translation.Hash, kept.Translation.Hash);

    TranslationTable loaded;
    loaded.PairLines(Original, onDisk);
    const PutBack putBack = PutBackValues(loaded, read->Values);
    // Every put-back row is written with SetLine, which must accept it. The rows index the loaded
    // table, not the edited one.
    for (auto row = putBack.Rows.cbegin(); row != putBack.Rows.cend(); ++row)
        QVERIFY(loaded.NewLines().SetLine(row.key(), row.value()));
    QTEST(loaded.EditedTranslation().Lines, "recovered");
    QTEST(putBack.ChangedElsewhere, "changedElsewhere");
}

QTEST_MAIN(UnsavedValuesTest)
#include "tst_unsavedvalues.moc"
