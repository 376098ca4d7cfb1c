/*
 * Checks KeyEdits, which records value changes, insertions of missing keys and removals on a
 * translation paired with its original, and yields the edited lines with, for each, the
 * translation line it was read from. Rows are lists of Edit values replayed in order through
 * Apply. edits checks the lines in memory, takesEditsBack checks that taking every edit back
 * leaves the translation unchanged, and saves encodes the edits on a data file and compares the
 * bytes with an expected file.
 */
#include "keyedits.h"

#include <QFile>
#include <QTest>

namespace {

// One edit of a translation: the line it applies to is the translation's line as read, or for an
// insertion the original's line.
struct Edit {
    enum Kind {
        SetValue,
        Insert,
        Remove
    } What;
    int Line;
    // For SetValue the text that replaces everything after the line's '=', spaces included; for
    // Insert the value written after the original line's key; Remove ignores it.
    QString Value;
};

// Replays the edits in list order; several rows insert later original lines first to show that the
// result keeps the original's order anyway.
void Apply(KeyEdits& edits, const QList<Edit>& list)
{
    for (const Edit& edit : list) {
        switch (edit.What) {
        case Edit::SetValue:
            edits.SetValue(edit.Line, edit.Value);
            break;
        case Edit::Insert:
            edits.Insert(edit.Line, edit.Value);
            break;
        case Edit::Remove:
            edits.Remove(edit.Line);
            break;
        }
    }
}

QByteArray ReadData(const QString& name)
{
    // A missing data file stops the whole run through qFatal rather than failing one row.
    QFile file(QFINDTESTDATA(QLatin1String("data/keyedits/") + name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing test data %s", qPrintable(name));
    return file.readAll();
}

} // namespace

// Registers QList<Edit> with the meta-type system so it can serve as a data column read by QFETCH.
Q_DECLARE_METATYPE(QList<Edit>)

class KeyEditsTest : public QObject {
    Q_OBJECT

private slots:
    void edits_data();
    void edits();
    void takesEditsBack();
    void saves_data();
    void saves();
};

using Indexes = QVector<int>;

void KeyEditsTest::edits_data()
{
    QTest::addColumn<QStringList>("original");
    QTest::addColumn<QStringList>("translation");
    QTest::addColumn<QList<Edit>>("edits");
    QTest::addColumn<QStringList>("lines");
    // For each result line, the translation line it was read from, or -1 for an inserted line.
    QTest::addColumn<Indexes>("readLine");

    // Indexes used by the rows: 0 Version, 1 [A], 2 Open, 3 New, 4 Save, 5 [B], 6 Help, 7 About.
    const QStringList original { "Version=1", "[A]", "Open=Open", "New=New", "Save=Save", "[B]",
        "Help=Help", "About=About" };
    QTest::newRow("a value changes only after the line's own \"=\"")
        << original << QStringList { "[A]", " Open = Auf", "[B]", "Help=Hilfe" }
        << QList<Edit> { { Edit::SetValue, 1, " Öffnen" } }
        << QStringList { "[A]", " Open = Öffnen", "[B]", "Help=Hilfe" } << Indexes { 0, 1, 2, 3 };
    // New and Save follow Open, the nearest key before them, and precede the translator's comment.
    QTest::newRow("keys inserted at one place keep the original's order")
        << original << QStringList { "[A]", "Open=Öffnen", "; mine", "[B]" }
        << QList<Edit> { { Edit::Insert, 4, "Speichern" }, { Edit::Insert, 3, "Neu" } }
        << QStringList { "[A]", "Open=Öffnen", "New=Neu", "Save=Speichern", "; mine", "[B]" }
        << Indexes { 0, 1, -1, -1, 2, 3 };
    // Version comes before [A], the first entry, but after the leading comment.
    QTest::newRow("a key before any section goes before the first entry")
        << original << QStringList { "; mine", "[A]", "Open=Öffnen" }
        << QList<Edit> { { Edit::Insert, 0, "2" } }
        << QStringList { "; mine", "Version=2", "[A]", "Open=Öffnen" } << Indexes { 0, -1, 1, 2 };
    // Sections keep the translation's order, B then A; each first key goes right after its header,
    // ahead of the blank line in B.
    QTest::newRow("the first key of a section goes after its header")
        << original << QStringList { "[B]", "", "About=Info", "[A]", "Save=Speichern" }
        << QList<Edit> { { Edit::Insert, 6, "Hilfe" }, { Edit::Insert, 2, "Öffnen" } }
        << QStringList { "[B]", "Help=Hilfe", "", "About=Info", "[A]", "Open=Öffnen",
               "Save=Speichern" }
        << Indexes { 0, -1, 1, 2, 3, -1, 4 };
    // Inserted in reverse, Help and About still come out in the original's order under one new [B]
    // header.
    QTest::newRow("a section the translation lacks is added at the end, header once")
        << original << QStringList { "[A]", "Open=Öffnen" }
        << QList<Edit> { { Edit::Insert, 7, "Info" }, { Edit::Insert, 6, "Hilfe" } }
        << QStringList { "[A]", "Open=Öffnen", "[B]", "Help=Hilfe", "About=Info" }
        << Indexes { 0, 1, -1, -1, -1 };
    QTest::newRow("a removed line leaves the rest in place")
        << original << QStringList { "[A]", "Old=Alt", "Open=Öffnen" }
        << QList<Edit> { { Edit::Remove, 1, {} } } << QStringList { "[A]", "Open=Öffnen" }
        << Indexes { 0, 2 };
    // Open is already present, so the insertion leaves the lines as read.
    QTest::newRow("a key the translation has is not inserted again")
        << original << QStringList { "[A]", "Open=Öffnen" }
        << QList<Edit> { { Edit::Insert, 2, "Auf" } } << QStringList { "[A]", "Open=Öffnen" }
        << Indexes { 0, 1 };
}

void KeyEditsTest::edits()
{
    QFETCH(QStringList, original);
    QFETCH(QStringList, translation);
    QFETCH(QList<Edit>, edits);

    KeyEdits keyEdits(original, translation);
    Apply(keyEdits, edits);
    const EditedLines result = keyEdits.Result();
    QTEST(result.Lines, "lines");
    QTEST(result.ReadLine, "readLine");
}

void KeyEditsTest::takesEditsBack()
{
    const QStringList translation { "[A]", "Open=Öffnen" };
    KeyEdits edits({ "[A]", "Open=Open", "New=New" }, translation);
    // Each kind of edit is made once and then taken back; setting the value read from the file
    // again counts as no change.
    edits.SetValue(1, QStringLiteral("Auf"));
    edits.Insert(2, QStringLiteral("Neu"));
    edits.Remove(0);
    QVERIFY(edits.Changed());
    // Inserted returns the whole new line, key and value, while the insertion stands.
    QCOMPARE(edits.Inserted(2), std::optional<QString>(QStringLiteral("New=Neu")));
    edits.SetValue(1, QStringLiteral("Öffnen"));
    edits.TakeBackInsert(2);
    edits.Restore(0);
    QVERIFY(!edits.Changed());
    QCOMPARE(edits.Inserted(2), std::nullopt);
    QCOMPARE(edits.Result().Lines, translation);
}

// A translator's own file, in windows-1252 with CR LF: only the lines edited or inserted differ.
void KeyEditsTest::saves_data()
{
    QTest::addColumn<QList<Edit>>("edits");
    QTest::addColumn<QString>("expected");

    QTest::newRow("an existing key translated")
        << QList<Edit> { { Edit::SetValue, 7, " Abgeschlossen" } }
        << QStringLiteral("expected-existing-key.ini");
    QTest::newRow("a missing key after the key before it")
        << QList<Edit> { { Edit::Insert, 6, "Bereit zur Installation" } }
        << QStringLiteral("expected-missing-key.ini");
    QTest::newRow("a missing first key of a section")
        << QList<Edit> { { Edit::Insert, 4, "Beispiel-Setup" } }
        << QStringLiteral("expected-first-key-of-section.ini");
    QTest::newRow("a missing section") << QList<Edit> { { Edit::Insert, 15, "Kein Datenträger" },
        { Edit::Insert, 16, "Die Datei ist schreibgeschützt" } }
                                       << QStringLiteral("expected-missing-section.ini");
    // Insert 12 names an original line and Remove 12 a translation line, so they are different
    // lines and do not cancel.
    QTest::newRow("several edits, an obsolete key removed")
        << QList<Edit> { { Edit::SetValue, 7, " Abgeschlossen" }, { Edit::Insert, 12, "Hilfe" },
               { Edit::Insert, 6, "Bereit" }, { Edit::Insert, 4, "Beispiel-Setup" },
               { Edit::Remove, 12, {} } }
        << QStringLiteral("expected-several-edits.ini");
}

void KeyEditsTest::saves()
{
    QFETCH(QList<Edit>, edits);
    QFETCH(QString, expected);

    // Only the translation is read as windows-1252; encoding with its Format keeps that encoding
    // and its line endings in the bytes compared.
    const ReadResult original = ParseLanguageFile(ReadData(QStringLiteral("original.ini")));
    const ReadResult translation
        = ParseLanguageFile(ReadData(QStringLiteral("translation.ini")), "windows-1252");
    QVERIFY(original.Ok() && translation.Ok());
    KeyEdits keyEdits(original.Lines, translation.Lines);
    Apply(keyEdits, edits);
    const std::optional<QByteArray> bytes
        = EncodeEditedLines(keyEdits.Result(), translation.Format);
    // An empty optional means the lines could not be encoded, which fails the row.
    QVERIFY(bytes);
    QCOMPARE(*bytes, ReadData(expected));
}

QTEST_APPLESS_MAIN(KeyEditsTest)
#include "tst_keyedits.moc"
