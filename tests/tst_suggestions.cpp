#include "formfixture.h"
#include "languagesdialog.h"
#include "suggestionswindow.h"
#include "tableunits.h"
#include "translationmemory.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QSettings>
#include <QTest>

namespace {

const QByteArray Original = "[Main]\nOpen=Open the file\nCancel=Cancel\nHelp=Help\nQuit=Cancel\n";

// The user's own memory, as the window finds it, holding a few units.
void FillMemory()
{
    TranslationMemory memory;
    QVERIFY(!memory.Open(ParseMemoryLocation({})));
    const auto unit = [](const char* original, const char* translation) {
        return MemoryUnit { QString::fromUtf8(original), QString::fromUtf8(translation),
            QStringLiteral("en"), QStringLiteral("de"), {}, {}, QDateTime::currentDateTimeUtc(),
            {} };
    };
    QVERIFY(!memory.Add({ unit("Cancel", "Abbruch"), unit("Cancel", "Abbrechen"),
        unit("Open a file", "Eine Datei öffnen"), unit("Help", "Hilfe") }));
}

void Trigger(Form1& form, const QString& text)
{
    for (QAction* action : form.List2.Widget()->actions()) {
        if (action->text() == text)
            return action->trigger();
    }
    QFAIL(qPrintable(QStringLiteral("no command ") + text));
}

QStringList Items(const QListWidget* list)
{
    QStringList items;
    for (int row = 0; row < list->count(); ++row)
        items.append(list->item(row)->text().section(u'\n', 0, 0));
    return items;
}

} // namespace

class SuggestionsTest : public QObject {
    Q_OBJECT

private slots:
    void windowFollowsTheLine();
    void takesASuggestionAsOneEdit();
    void suggestionKeepsTheLinesBlanks_data();
    void suggestionKeepsTheLinesBlanks();
    void deleteRemovesASuggestionUntilUndone();
    void fillsAsOneUndoStep();
    void marksSameOnPurpose();
    void learnsWhatASaveWrites();
    void refusesAPasswordInTheSettings();
    void usesTheLanguagesPickedForThePair();
    void offersToPickOnlyUntoldLanguages();
};

void SuggestionsTest::windowFollowsTheLine()
{
    FormFixture fixture;
    FillMemory();
    Form1& form = fixture.StartLoaded(Original);
    fixture.Key(form.Text4.Widget(), Qt::Key_M, Qt::ControlModifier);
    auto* window = form.findChild<SuggestionsWindow*>();
    QVERIFY(window && window->isVisible());
    QTRY_COMPARE(Items(window->List()),
        (QStringList { u"Ctrl+1   100%   Abbrechen"_qs, u"Ctrl+2   100%   Abbruch"_qs }));
    fixture.Key(form.Text4.Widget(), Qt::Key_Up);
    QTRY_COMPARE(Items(window->List()), QStringList { u"Ctrl+1   76%   Eine Datei öffnen"_qs });
    QTRY_VERIFY(form.StatusLine.Widget()->toolTip().endsWith(u" · memory: 76% (Ctrl+1)"_qs));
    fixture.Key(form.Text4.Widget(), Qt::Key_Up);
    QTRY_COMPARE(Items(window->List()), QStringList { "No suggestions for this line." });
    QVERIFY(!form.StatusLine.Widget()->toolTip().contains(QStringLiteral("memory:")));
}

void SuggestionsTest::takesASuggestionAsOneEdit()
{
    FormFixture fixture;
    FillMemory();
    Form1& form = fixture.StartLoaded(Original);
    QTRY_VERIFY(form.StatusLine.Widget()->toolTip().contains(QStringLiteral("memory: 100%")));
    fixture.Key(form.Text4.Widget(), Qt::Key_2, Qt::ControlModifier);
    QCOMPARE(form.Text4.Text(), QStringLiteral("Abbruch"));
    fixture.Key(form.Text4.Widget(), Qt::Key_1, Qt::ControlModifier);
    QCOMPARE(form.Text4.Text(), QStringLiteral("Abbrechen"));
    fixture.Key(form.Text4.Widget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(form.Text4.Text(), QStringLiteral("Abbruch"));
    fixture.Key(form.Text4.Widget(), Qt::Key_Return);
    QCOMPARE(form.List2.Line(2), QStringLiteral("Cancel=Abbruch"));
}

// The memory keeps "Cancel", not the " Cancel" of a "Key = Value" line.
void SuggestionsTest::suggestionKeepsTheLinesBlanks_data()
{
    QTest::addColumn<QByteArray>("translation");
    QTest::addColumn<QString>("line");

    QTest::newRow("blank after the equals sign")
        << QByteArray("[Main]\nOpen=x\nCancel = Cancel\n") << QStringLiteral("Cancel = Abbrechen");
    QTest::newRow("blanks on both sides") << QByteArray("[Main]\nOpen=x\nCancel =  Cancel \n")
                                          << QStringLiteral("Cancel =  Abbrechen ");
    QTest::newRow("no blanks") << QByteArray("[Main]\nOpen=x\nCancel=Cancel\n")
                               << QStringLiteral("Cancel=Abbrechen");
    QTest::newRow("empty value: the original's blanks")
        << QByteArray("[Main]\nOpen=x\nCancel =\n") << QStringLiteral("Cancel = Abbrechen");
}

void SuggestionsTest::suggestionKeepsTheLinesBlanks()
{
    QFETCH(QByteArray, translation);
    QFETCH(QString, line);
    FormFixture fixture;
    FillMemory();
    Form1& form = fixture.StartLoaded("[Main]\nOpen=Open the file\nCancel = Cancel\n", translation);
    QTRY_VERIFY(form.StatusLine.Widget()->toolTip().contains(QStringLiteral("memory: 100%")));
    fixture.Key(form.Text4.Widget(), Qt::Key_1, Qt::ControlModifier);
    fixture.Key(form.Text4.Widget(), Qt::Key_Return);
    QCOMPARE(form.List2.Line(2), line);
}

// Delete in the Suggestions window takes a unit from the memory for good; Ctrl+Z there puts it
// back while the window is open, and closing it keeps what was deleted.
void SuggestionsTest::deleteRemovesASuggestionUntilUndone()
{
    FormFixture fixture;
    FillMemory();
    Form1& form = fixture.StartLoaded(Original);
    fixture.Key(form.Text4.Widget(), Qt::Key_M, Qt::ControlModifier);
    auto* window = form.findChild<SuggestionsWindow*>();
    const QStringList both { u"Ctrl+1   100%   Abbrechen"_qs, u"Ctrl+2   100%   Abbruch"_qs };
    QTRY_COMPARE(Items(window->List()), both);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    TranslationMemory memory;
    QVERIFY(!memory.Open(ParseMemoryLocation({})));
    const auto translations = [&memory]() {
        QStringList found;
        for (const Suggestion& suggestion : memory.Lookup(QStringLiteral("Cancel"), {}))
            found.append(suggestion.Unit.Translation);
        found.sort();
        return found;
    };

    window->List()->setFocus();
    window->List()->setCurrentRow(1);
    QTest::keyClick(window->List(), Qt::Key_Delete);
    QTRY_COMPARE(Items(window->List()), QStringList { u"Ctrl+1   100%   Abbrechen"_qs });
    QCOMPARE(translations(), QStringList { QStringLiteral("Abbrechen") });
    QTest::keyClick(window->List(), Qt::Key_Z, Qt::ControlModifier);
    QTRY_COMPARE(Items(window->List()).size(), 2);
    QCOMPARE(translations(), (QStringList { u"Abbrechen"_qs, u"Abbruch"_qs }));
    QCOMPARE(form.Text4.Text(), QStringLiteral("Cancel")); // the lines' undo is not asked

    const QStringList restored = Items(window->List());
    window->List()->setCurrentRow(restored.first().endsWith(u"Abbrechen") ? 0 : 1);
    QTest::keyClick(window->List(), Qt::Key_Delete);
    QTRY_COMPARE(Items(window->List()), QStringList { u"Ctrl+1   100%   Abbruch"_qs });
    window->close();
    QVERIFY(!window->Deletions().canUndo());
    QCOMPARE(translations(), QStringList { QStringLiteral("Abbruch") });
}

void SuggestionsTest::fillsAsOneUndoStep()
{
    FormFixture fixture;
    FillMemory();
    Form1& form = fixture.StartLoaded(Original,
        "[Main]\nOpen=Open the file\nCancel=Cancel\n"
        "Help=Helpe\nQuit=Cancel\n");
    Trigger(form, QStringLiteral("Fill from memory"));
    QCOMPARE(Lines(form.List2),
        (QStringList {
            "[Main]", "Open=Open the file", "Cancel=Abbrechen", "Help=Helpe", "Quit=Abbrechen" }));
    QCOMPARE(fixture.Messages.Shown.last().Prompt,
        QStringLiteral("Filled 2 of 3 values not translated from exact matches in the memory."));
    QVERIFY(form.SaveBtn.Enabled());
    fixture.Key(form.List2.Widget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Lines(form.List2),
        (QStringList {
            "[Main]", "Open=Open the file", "Cancel=Cancel", "Help=Helpe", "Quit=Cancel" }));
}

void SuggestionsTest::marksSameOnPurpose()
{
    FormFixture fixture;
    Form1& form = fixture.StartLoaded(Original);
    QCOMPARE(form.Table().CurrentProgress().Translated, 0);
    form.List1.SetSelected(3);
    Trigger(form, QStringLiteral("Same on purpose (mark or unmark)"));
    QCOMPARE(form.Table().CurrentProgress().Translated, 1);
    QCOMPARE(form.Table().MarkerOf(3), LineMarker::None);
    TranslationMemory memory;
    QVERIFY(!memory.Open(ParseMemoryLocation({})));
    QCOMPARE(memory.SameOnPurpose(PairName(fixture.Path(QStringLiteral("Language.ini.New")))),
        (QSet<QPair<QString, QString>> { { QStringLiteral("Help"), QStringLiteral("Help") } }));
    Trigger(form, QStringLiteral("Same on purpose (mark or unmark)"));
    QCOMPARE(form.Table().CurrentProgress().Translated, 0);
}

void SuggestionsTest::learnsWhatASaveWrites()
{
    FormFixture fixture;
    Form1& form = fixture.StartLoaded(Original);
    fixture.TypeAndEnter(QStringLiteral("Abbrechen"));
    fixture.Key(form.Text4.Widget(), Qt::Key_S, Qt::ControlModifier);
    TranslationMemory memory;
    QVERIFY(!memory.Open(ParseMemoryLocation({})));
    QTRY_COMPARE(memory.Stats().size(), 1);
    const Suggestions found = memory.Lookup(QStringLiteral("Cancel"), {});
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.first().Unit.Translation, QStringLiteral("Abbrechen"));
    QCOMPARE(found.first().Unit.Key, QStringLiteral("Cancel"));
}

void SuggestionsTest::refusesAPasswordInTheSettings()
{
    FormFixture fixture;
    Form1& form = fixture.StartLoaded(Original);
    fixture.Messages.TextAnswers = { QStringLiteral("postgresql://anna:secret@db.example/team") };
    Trigger(form, QStringLiteral("Translation memory\u2026"));
    QCOMPARE(fixture.Messages.Shown.last().Code, int(MessageBox::Exclamation));
    QVERIFY(!fixture.Messages.Shown.last().Prompt.contains(QStringLiteral("secret")));
    QCOMPARE(ChosenMemoryLocation(), QString());
    fixture.Messages.TextAnswers = { QStringLiteral("postgresql://anna@db.example/team") };
    Trigger(form, QStringLiteral("Translation memory\u2026"));
    QCOMPARE(ChosenMemoryLocation(), QStringLiteral("postgresql://anna@db.example/team"));
}

// Files named and declaring nothing: the memory offers units of any language until the user
// picks the pair's, and then those alone, in this session and the next Load.
void SuggestionsTest::usesTheLanguagesPickedForThePair()
{
    FormFixture fixture;
    FillMemory();
    TranslationMemory memory;
    QVERIFY(!memory.Open(ParseMemoryLocation({})));
    QVERIFY(
        !memory.Add({ { QStringLiteral("Cancel"), QStringLiteral("Annuler"), QStringLiteral("en"),
            QStringLiteral("fr"), {}, {}, QDateTime::currentDateTimeUtc(), {} } }));
    Form1& form = fixture.StartLoaded(Original);
    const QString unknown = QStringLiteral("language unknown (Languages of this pair\u2026)");
    QTRY_VERIFY(form.StatusLine.Widget()->toolTip().contains(QStringLiteral("memory: 100%")));
    QVERIFY(form.StatusLine.Widget()->toolTip().contains(unknown));

    fixture.Messages.LanguageAnswers = { { QStringLiteral("en"), QStringLiteral("fr") } };
    Trigger(form, QStringLiteral("Languages of this pair\u2026"));
    QVERIFY(!fixture.Messages.OfferedLanguages.value(1).Told.isKnown());
    QTRY_VERIFY(form.StatusLine.Widget()->toolTip().contains(QStringLiteral("memory: 100%")));
    QVERIFY(!form.StatusLine.Widget()->toolTip().contains(unknown));
    fixture.Key(form.Text4.Widget(), Qt::Key_2, Qt::ControlModifier);
    QCOMPARE(form.Text4.Text(), QStringLiteral("Cancel"));
    fixture.Key(form.Text4.Widget(), Qt::Key_1, Qt::ControlModifier);
    QCOMPARE(form.Text4.Text(), QStringLiteral("Annuler"));
    fixture.Key(form.Text4.Widget(), Qt::Key_Z, Qt::ControlModifier);

    form.Command4.Widget()->click();
    QTRY_VERIFY(form.StatusLine.Widget()->toolTip().contains(QStringLiteral("memory: 100%")));
    QVERIFY(!form.StatusLine.Widget()->toolTip().contains(unknown));
    Trigger(form, QStringLiteral("Languages of this pair\u2026"));
    QCOMPARE(fixture.Messages.OfferedLanguages.value(1).Picked, QStringLiteral("fr"));
}

void SuggestionsTest::offersToPickOnlyUntoldLanguages()
{
    LanguagesDialog dialog({ LanguageFromCode(u"en"), {} }, { {}, QStringLiteral("fr") });
    QVERIFY(!dialog.OriginalBox()->isEnabled());
    QCOMPARE(dialog.OriginalBox()->currentText(), QStringLiteral("English"));
    QVERIFY(dialog.TranslationBox()->isEnabled());
    QCOMPARE(dialog.TranslationBox()->currentText(), QStringLiteral("French"));
    QCOMPARE(dialog.Chosen(), (QStringList { QString(), QStringLiteral("fr") }));
    dialog.TranslationBox()->setCurrentIndex(
        dialog.TranslationBox()->findData(QStringLiteral("de")));
    QCOMPARE(dialog.Chosen(), (QStringList { QString(), QStringLiteral("de") }));
    dialog.TranslationBox()->setCurrentIndex(0);
    QCOMPARE(dialog.Chosen(), (QStringList { QString(), QString() }));
}

QTEST_MAIN(SuggestionsTest)
#include "tst_suggestions.moc"
