/*
 * Checks TranslationTable, which pairs an original LineList with a translated one row by row, and
 * checks LineList on its own. Each test fills both lists through Fill and then reads the table
 * back. SplitPosition and ViewEntry show where a row's value starts and whether it can be edited.
 * CommittedLine and CommitLine turn a typed value into the stored line, and MarkerOf reports what
 * a row still needs. The data-driven tests give one named row per case, so a change to how keys,
 * values or comments are split shows up as a named failing row.
 */
#include "translationtable.h"

#include <QTest>

class TranslationTableTest : public QObject {
    Q_OBJECT

private slots:
    void viewsEntry_data();
    void viewsEntry();
    void commitsValue_data();
    void commitsValue();
    void readsEmptyTextOutsideList();
    void clearingEmpties();
    void holdsAtMostMaxLines();
    void keepsLongLineWhole();
    void listsOfDifferentLength();
    void marksWhatNeedsWork_data();
    void marksWhatNeedsWork();
    void marksChangedOriginalUntilEdited();
};

// LineMarker must be known to QMetaType before it can be a QTest column type and be read back with
// QFETCH in marksWhatNeedsWork.
Q_DECLARE_METATYPE(LineMarker)

namespace {

// The second Fill in listsOfDifferentLength relies on each Assign replacing what its list held, so
// no row survives from the first pair of lists.
void Fill(TranslationTable& table, const QStringList& original, const QStringList& translated)
{
    table.OriginalLines().Assign(original);
    table.NewLines().Assign(translated);
}

// A commit as the window makes one: the line it would give, then written; true when it changed.
bool Commit(TranslationTable& table, int index, const QString& value)
{
    // The && short-circuits. A row for which CommittedLine yields no line is never written and
    // counts as unchanged, while for other rows CommitLine's own result tells whether the stored
    // line differed.
    const std::optional<QString> line = table.CommittedLine(index, value);
    return line && table.CommitLine(index, *line);
}

} // namespace

// The split is the position just past the first equals sign of the original line, for example 6 in
// "Title=Hello", 2 in "a=b=c" and 5 in "Key = Value". It stays 0 for sections, empty lines and
// lines with no equals sign, and in these rows exactly those are the rows that are not editable.
void TranslationTableTest::viewsEntry_data()
{
    QTest::addColumn<QString>("original");
    QTest::addColumn<QString>("translated");
    QTest::addColumn<int>("split");
    QTest::addColumn<QString>("originalValue");
    QTest::addColumn<QString>("newValue");
    QTest::addColumn<bool>("editable");

    QTest::newRow("plain entry") << "Title=Hello"
                                 << "Title=Hallo" << 6 << "Hello"
                                 << "Hallo" << true;
    QTest::newRow("several equals signs") << "a=b=c"
                                          << "a=x=y" << 2 << "b=c"
                                          << "x=y" << true;
    QTest::newRow("leading equals sign") << "=abc"
                                         << "=xyz" << 1 << "abc"
                                         << "xyz" << true;
    QTest::newRow("empty value") << "Key="
                                 << "Key=" << 4 << ""
                                 << "" << true;
    QTest::newRow("blanks around equals sign") << "Key = Value"
                                               << "Key = Wert" << 5 << " Value"
                                               << " Wert" << true;
    QTest::newRow("section") << "[Main]"
                             << "[Main]" << 0 << ""
                             << "" << false;
    QTest::newRow("comment without equals sign") << "; note"
                                                 << "; Notiz" << 0 << ""
                                                 << "" << false;
    QTest::newRow("empty line") << ""
                                << "" << 0 << ""
                                << "" << false;
    QTest::newRow("comment with equals sign") << "; use = here"
                                              << "; use = hier" << 7 << " here"
                                              << " hier" << true;
    // The new value is what follows the first equals sign of the translated line itself. A
    // translated line with no equals sign, such as "Key" or an empty line, therefore shows an
    // empty value.
    QTest::newRow("new line shorter than key part") << "Key=Value"
                                                    << "Key" << 4 << "Value"
                                                    << "" << true;
    QTest::newRow("new line empty") << "Key=Value"
                                    << "" << 4 << "Value"
                                    << "" << true;
    QTest::newRow("key differs in case") << "Key=Value"
                                         << "KEY=Wert" << 4 << "Value"
                                         << "Wert" << true;
    QTest::newRow("other key shows the line's own value") << "Key=Value"
                                                          << "Name=Wert" << 4 << "Value"
                                                          << "Wert" << true;
    // The original key makes the split 21, while the translated line's own equals sign ends at 18.
    // Cutting at 21 would drop three characters of its value. In the next row the translated key
    // is one character longer than the original's, so cutting at the original's 18 would start the
    // value at an equals sign, which the expected value leaves out.
    QTest::newRow("longer other key not cut")
        << "MENU_FILE_COMMENTLOG=Comment log" << u"MENU_FILE_VIEWLOG=ログを表示(&V)"_qs << 21
        << "Comment log" << u"ログを表示(&V)"_qs << true;
    QTest::newRow("shorter other key adds nothing")
        << "MENU_FILE_VIEWLOG=View log" << u"MENU_FILE_PAUSELOG=ログ一時停止"_qs << 18 << "View log"
        << u"ログ一時停止"_qs << true;
    QTest::newRow("same key with other blanks") << "Key = Value"
                                                << "Key=Wert" << 5 << " Value"
                                                << "Wert" << true;
    QTest::newRow("translated comment with equals sign") << "; use = here"
                                                         << "; verwende = hier" << 7 << " here"
                                                         << " hier" << true;
    // Split and editability come only from the original line. "NoKey" has no equals sign, so the
    // row stays closed even though its translation "a=b" has one.
    QTest::newRow("split only from original line") << "NoKey"
                                                   << "a=b" << 0 << ""
                                                   << "" << false;
}

void TranslationTableTest::viewsEntry()
{
    QFETCH(QString, original);
    QFETCH(QString, translated);
    QFETCH(int, split);
    QFETCH(QString, originalValue);
    QFETCH(QString, newValue);
    QFETCH(bool, editable);

    TranslationTable table;
    Fill(table, { original }, { translated });
    QCOMPARE(table.SplitPosition(0), split);
    const EntryView view = table.ViewEntry(0);
    QCOMPARE(view.OriginalValue, originalValue);
    QCOMPARE(view.NewValue, newValue);
    QCOMPARE(view.Editable, editable);
}

// The typed value is stored exactly as typed, blanks, equals signs and semicolons included, behind
// a key part. The translated line keeps its own key part when its key matches the original's or it
// is a comment. The original's key part is used when the translated key is a different one
// ("Name=Wert" becomes "Key=Neu") or the translated line is empty. changed is false when the
// stored line would stay the same and for rows that are not editable.
void TranslationTableTest::commitsValue_data()
{
    QTest::addColumn<QString>("original");
    QTest::addColumn<QString>("translated");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("storedLine");
    QTest::addColumn<bool>("changed");

    QTest::newRow("same value") << "Title=Hello"
                                << "Title=Hallo"
                                << "Hallo"
                                << "Title=Hallo" << false;
    QTest::newRow("new value") << "Title=Hello"
                               << "Title=Hallo"
                               << "Servus"
                               << "Title=Servus" << true;
    QTest::newRow("value taken as typed") << "Key=Value"
                                          << "Key=Value"
                                          << "  a=b ; c  "
                                          << "Key=  a=b ; c  " << true;
    QTest::newRow("blanks around equals sign kept") << "Key = Value"
                                                    << "Key = Value"
                                                    << " Wert"
                                                    << "Key = Wert" << true;
    // An empty translated line with nothing typed stays empty instead of becoming "Key=", so
    // committing an empty value does not write a bare key.
    QTest::newRow("nothing typed leaves an empty line alone") << "Key=Value"
                                                              << ""
                                                              << ""
                                                              << "" << false;
    QTest::newRow("value typed into an empty line") << "Key=Value"
                                                    << ""
                                                    << "Wert"
                                                    << "Key=Wert" << true;
    // Here the key differs only in case and the value is unchanged, so the line keeps "KEY" and
    // the commit reports no change.
    QTest::newRow("unchanged value leaves another key alone") << "Key=Value"
                                                              << "KEY=Wert"
                                                              << "Wert"
                                                              << "KEY=Wert" << false;
    QTest::newRow("new value takes the original's key") << "Key=Value"
                                                        << "Name=Wert"
                                                        << "Neu"
                                                        << "Key=Neu" << true;
    QTest::newRow("same key keeps its own blanks") << "Key = Value"
                                                   << "Key=Wert"
                                                   << "Neu"
                                                   << "Key=Neu" << true;
    QTest::newRow("translated comment keeps its text") << "; use = here"
                                                       << "; verwende = hier"
                                                       << " dort"
                                                       << "; verwende = dort" << true;
    QTest::newRow("value differs in case only") << "Key=Value"
                                                << "Key=wert"
                                                << "Wert"
                                                << "Key=Wert" << true;
    QTest::newRow("section not editable") << "[Main]"
                                          << "[Main]"
                                          << "x"
                                          << "[Main]" << false;
    QTest::newRow("empty line not editable") << ""
                                             << ""
                                             << "x"
                                             << "" << false;
}

void TranslationTableTest::commitsValue()
{
    QFETCH(QString, original);
    QFETCH(QString, translated);
    QFETCH(QString, value);
    QFETCH(QString, storedLine);
    QFETCH(bool, changed);

    TranslationTable table;
    // A section row at index 0 comes before the tested row. The checks below therefore also prove
    // that a commit touches only its own row of the translated list and never the original list.
    Fill(table, { QStringLiteral("[Head]"), original }, { QStringLiteral("[Kopf]"), translated });
    QCOMPARE(Commit(table, 1, value), changed);
    QCOMPARE(table.NewLines().Line(1), storedLine);
    QCOMPARE(table.NewLines().Line(0), QStringLiteral("[Kopf]"));
    QCOMPARE(table.OriginalLines().Line(1), original);
}

void TranslationTableTest::readsEmptyTextOutsideList()
{
    TranslationTable table;
    Fill(table, { QStringLiteral("a=1") }, { QStringLiteral("a=2") });
    // Negative indices and indices at or past the count, up to 32767, read as empty text with
    // split 0 and a closed row rather than failing.
    for (int index : { -1, -2, 1, 32767 }) {
        QCOMPARE(table.OriginalLines().Line(index), QString());
        QCOMPARE(table.SplitPosition(index), 0);
        QVERIFY(!table.ViewEntry(index).Editable);
    }
}

void TranslationTableTest::clearingEmpties()
{
    LineList list;
    list.Append(QStringLiteral("a"));
    list.Clear();
    // Count returns a qint16, so the expected value is given in that type for QCOMPARE to match.
    QCOMPARE(list.Count(), qint16(0));
    QCOMPARE(list.Line(0), QString());
}

void TranslationTableTest::holdsAtMostMaxLines()
{
    LineList list;
    // Filling with MaxLines lines must succeed and give a Count of 32767, the largest qint16, so
    // the test expects MaxLines to be that number.
    QStringList lines(LineList::MaxLines, QStringLiteral("k=v"));
    QVERIFY(list.Assign(lines));
    QVERIFY(!list.Append(QStringLiteral("one more")));
    QCOMPARE(list.Count(), qint16(32767));

    lines.append(QStringLiteral("one more"));
    // An Assign with one line too many fails as a whole and leaves the earlier content in place,
    // still 32767 lines.
    QVERIFY(!list.Assign(lines));
    QCOMPARE(list.Count(), qint16(32767));
}

// How much of a line shows is the window's business: the model hands out the whole line.
void TranslationTableTest::keepsLongLineWhole()
{
    LineList list;
    const QString line = QStringLiteral("k=") + QString(5000, u'x');
    list.Append(line);
    // The DisplayRole data must hold all 5002 characters of the line.
    QCOMPARE(list.data(list.index(0), Qt::DisplayRole).toString(), line);
}

void TranslationTableTest::listsOfDifferentLength()
{
    TranslationTable table;
    Fill(table, { QStringLiteral("a=1"), QStringLiteral("b=2") }, { QStringLiteral("a=x") });
    // The original list is longer here. Row 1 has no translated line, yet it is editable with an
    // empty new value, because editability follows the original line.
    const EntryView beyondNew = table.ViewEntry(1);
    QCOMPARE(beyondNew.OriginalValue, QStringLiteral("2"));
    QVERIFY(beyondNew.NewValue.isEmpty());
    QVERIFY(beyondNew.Editable);

    // Now the translated list is longer. Row 1 has no original line, so the commit is refused and
    // the extra translated line keeps its text.
    Fill(table, { QStringLiteral("a=1") }, { QStringLiteral("a=x"), QStringLiteral("b=y") });
    QVERIFY(!Commit(table, 1, QStringLiteral("z")));
    QCOMPARE(table.NewLines().Line(1), QStringLiteral("b=y"));
}

// A row is NotTranslated when a non-empty original value is left equal or emptied; a quoted value
// holding nothing or only blanks counts as emptied. Two empty values, sections and comments on
// both sides need nothing. KeyDiffers covers keys that differ in any way, case included, a
// cut-short key, and a comment facing a key line in either direction. Blanks around the key do not
// count.
void TranslationTableTest::marksWhatNeedsWork_data()
{
    QTest::addColumn<QString>("original");
    QTest::addColumn<QString>("translated");
    QTest::addColumn<LineMarker>("marker");

    QTest::newRow("translated") << "Title=Hello"
                                << "Title=Hallo" << LineMarker::None;
    QTest::newRow("value equal") << "Title=Hello"
                                 << "Title=Hello" << LineMarker::NotTranslated;
    QTest::newRow("value equal but empty") << "Title="
                                           << "Title=" << LineMarker::None;
    QTest::newRow("value emptied") << "Title=Hello"
                                   << "Title=" << LineMarker::NotTranslated;
    QTest::newRow("quoted value emptied") << "Title=\"Hello\""
                                          << "Title=\"\"" << LineMarker::NotTranslated;
    QTest::newRow("quoted value emptied but for blanks")
        << "Title=\"&Hello\""
        << "Title=\" \"" << LineMarker::NotTranslated;
    QTest::newRow("quoted values both empty") << "Title=\"\""
                                              << "Title=\"\"" << LineMarker::None;
    QTest::newRow("quoted value translated") << "Title=\"Hello\""
                                             << "Title=\"Hallo\"" << LineMarker::None;
    QTest::newRow("key differs in case") << "Title=Hello"
                                         << "TITLE=Hallo" << LineMarker::KeyDiffers;
    QTest::newRow("other key") << "Title=Hello"
                               << "Open=Hallo" << LineMarker::KeyDiffers;
    // A null original string means no original line at all: marksWhatNeedsWork then fills an empty
    // original list, unlike an empty "" line, which is a row of its own.
    QTest::newRow("no original line") << QString() << "extra" << LineMarker::NoOriginalLine;
    QTest::newRow("key cut short") << "Title=Hello"
                                   << "Tit" << LineMarker::KeyDiffers;
    QTest::newRow("key without equals sign") << "[Main]"
                                             << "[Haupt]" << LineMarker::None;
    QTest::newRow("comment lines") << "; note"
                                   << "; Notiz" << LineMarker::None;
    QTest::newRow("translated comment with equals sign") << "; use = here"
                                                         << "# verwende = hier" << LineMarker::None;
    // A commented-out setting that is equal on both sides counts as a comment, so it is not marked
    // NotTranslated even though its text after the equals sign is unchanged.
    QTest::newRow("commented-out setting") << ";WelcomeFontName=Verdana"
                                           << ";WelcomeFontName=Verdana" << LineMarker::None;
    QTest::newRow("comment beside an empty line") << "; use = here"
                                                  << "" << LineMarker::None;
    QTest::newRow("comment beside a key line") << "; a=b"
                                               << "a=b" << LineMarker::KeyDiffers;
    QTest::newRow("key line beside a comment") << "a=b"
                                               << "; a=b" << LineMarker::KeyDiffers;
    QTest::newRow("same key with other blanks") << "Key = Value"
                                                << " Key = Wert" << LineMarker::None;
    QTest::newRow("same key with other blanks, untranslated")
        << "Key = Value"
        << "Key= Value" << LineMarker::NotTranslated;
}

// SetChangedOriginals takes rows paired with their earlier original value. Row 0 is listed but is
// a section, so it gets no marker. Row 1 keeps OriginalChanged until a commit actually changes its
// line: recommitting the same "Öffnen" returns false and leaves the mark in place.
void TranslationTableTest::marksChangedOriginalUntilEdited()
{
    TranslationTable table;
    Fill(table,
        { QStringLiteral("[A]"), QStringLiteral("Open=Open file"), QStringLiteral("Quit=Quit") },
        { QStringLiteral("[A]"), QStringLiteral("Open=Öffnen"), QStringLiteral("Quit=Ende") });
    table.SetChangedOriginals({ { 0, QStringLiteral("A") }, { 1, QStringLiteral("Open") } });
    QCOMPARE(table.MarkerOf(0), LineMarker::None);
    QCOMPARE(table.MarkerOf(1), LineMarker::OriginalChanged);
    QCOMPARE(table.PreviousOriginalValue(1), QStringLiteral("Open"));
    QCOMPARE(table.MarkerOf(2), LineMarker::None);

    QVERIFY(!Commit(table, 1, QStringLiteral("Öffnen")));
    QCOMPARE(table.MarkerOf(1), LineMarker::OriginalChanged);
    QVERIFY(Commit(table, 1, QStringLiteral("Datei öffnen")));
    QCOMPARE(table.MarkerOf(1), LineMarker::None);
}

void TranslationTableTest::marksWhatNeedsWork()
{
    QFETCH(QString, original);
    QFETCH(QString, translated);
    QFETCH(LineMarker, marker);

    TranslationTable table;
    Fill(table, original.isNull() ? QStringList() : QStringList { original }, { translated });
    QCOMPARE(table.MarkerOf(0), marker);
}

QTEST_GUILESS_MAIN(TranslationTableTest)
#include "tst_translationtable.moc"
