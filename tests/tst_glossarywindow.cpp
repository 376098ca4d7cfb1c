/*
 * Drives the main form through FormFixture to check how the glossary works in the editor: the
 * suggestions window's term list, the Ctrl+Shift+digit keys that insert a term's translation, the
 * "Add to glossary…" context-menu entry and its TermDialog, and per-line glossary findings. Most
 * tests first store terms through FillGlossary in the memory at the location
 * ParseMemoryLocation({}) gives. StartGerman then loads the English original and a German
 * translation and waits until both the glossary and the spelling checks are idle. StoredTerms
 * reopens that memory to see what was written. init sets DICPATH before each test.
 */
#include "formfixture.h"
#include "glossary.h"
#include "markerdelegate.h"
#include "suggestionswindow.h"
#include "termdialog.h"
#include "translationmemory.h"
#include "translationspelling.h"
#include "windowglossary.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace {

// Files that declare their languages, so the pair is English to German without asking.
const QByteArray Original = "[Options]\nLanguageName=English\nOpen=Open the files\n"
                            "Save=Save the file\nClose=Close\n";

// Builds an en to de term. The brace order is term, translation, note, kind, source language and
// target language.
GlossaryTerm Term(const char* term, const char* translation, TermKind kind = TermKind::Preferred,
    const char* note = "")
{
    return { QString::fromUtf8(term), QString::fromUtf8(translation), QString::fromUtf8(note), kind,
        QStringLiteral("en"), QStringLiteral("de") };
}

// The glossary of the user's own memory, as the window finds it.
void FillGlossary(const GlossaryTerms& terms)
{
    // Open, Open and Add are each expected to return a false value. A true one fails the QVERIFY.
    TranslationMemory memory;
    QVERIFY(!memory.Open(ParseMemoryLocation({})));
    Glossary glossary(memory);
    QVERIFY(!glossary.Open());
    QVERIFY(!glossary.Add(terms));
}

GlossaryTerms StoredTerms()
{
    // Reads through a newly opened memory rather than the form, so tests see what was actually
    // stored. If the open returns a true value, the result is an empty list.
    TranslationMemory memory;
    if (memory.Open(ParseMemoryLocation({})))
        return {};
    return Glossary(memory).Terms();
}

// Texts of all rows from top to bottom, so a comparison also checks the order.
QStringList Items(const QListWidget* list)
{
    QStringList items;
    for (int row = 0; row < list->count(); ++row)
        items.append(list->item(row)->text());
    return items;
}

// Only problems of kind Glossary, so spelling findings on the same line do not show up in the
// result.
QStringList GlossaryFindings(const Form1& form, int index)
{
    QStringList found;
    for (const Problem& problem : form.Table().ProblemsOf(index)) {
        if (problem.Kind == ProblemKind::Glossary)
            found.append(problem.Message);
    }
    return found;
}

// Key clicks in the order given, each with its own modifiers, replayed later by
// QTestEventList::simulate.
QTestEventList Keys(std::initializer_list<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys)
{
    QTestEventList events;
    for (const auto& [key, modifiers] : keys)
        events.addKeyClick(key, modifiers);
    return events;
}

// Builds the box's context menu for position 0 and triggers the first action whose text matches
// exactly. If no action matches, the test fails with the text it looked for.
void TriggerMenuEntry(TextBox& box, const QString& text)
{
    const std::unique_ptr<QMenu> menu = box.ContextMenuAt(0);
    for (QAction* action : menu->actions()) {
        if (action->text() == text)
            return action->trigger();
    }
    QFAIL(qPrintable(QStringLiteral("no menu entry ") + text));
}

} // namespace

// The glossary is kept in the fixture's own memory file; the dictionaries are the test data's
// small English and German ones, which know "files" as a form of "file" and "Dateien" of
// "Datei".
class GlossaryWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void suggestionsWindowShowsTheTermsOfTheLine();
    void termKeysPutATranslationAtTheCaret_data();
    void termKeysPutATranslationAtTheCaret();
    void addToGlossaryTakesBothSelections();
    void addToGlossaryNeedsTheTranslationsLanguage();
    void termDialogNeedsTermAndTranslation();
    void missingTermIsAProblemOfItsLine();

private:
    Form1& StartGerman(FormFixture& fixture, const QByteArray& translation);
};

// Runs before every test function, so each one starts with the test data's dictionaries.
void GlossaryWindowTest::init()
{
    qputenv("DICPATH", QFile::encodeName(QFINDTESTDATA("data/glossary")));
}

// QTest::qWaitFor gives up after its default timeout. qFatal then ends the whole run rather than
// just this test, because the findings are not ready yet.
Form1& GlossaryWindowTest::StartGerman(FormFixture& fixture, const QByteArray& translation)
{
    Form1& form = fixture.StartLoaded(Original, translation);
    // The spelling's findings come in the background; they are counted as problems too.
    if (!QTest::qWaitFor(
            [&form]() { return form.GlossaryOfPair().Idle() && form.Spelling().Idle(); }))
        qFatal("the file was not checked against the glossary");
    return form;
}

// The first shown line is "Open the files", whose only term is "file", matched through "files". A
// forbidden translation appears as "not …", and a note goes on a second, indented line.
void GlossaryWindowTest::suggestionsWindowShowsTheTermsOfTheLine()
{
    FormFixture fixture;
    FillGlossary({ Term("file", "Datei", TermKind::Preferred, "never Akte"),
        Term("file", "Akte", TermKind::Forbidden), Term("save", "speichern"),
        Term("Close", "Close", TermKind::Keep) });
    Form1& form = StartGerman(fixture,
        "[Options]\nLanguageName=Deutsch\nOpen=Die Dateien öffnen\nSave=Save the file\n"
        "Close=Close\n");
    // Ctrl+M in the translation box opens the suggestions window.
    fixture.Key(form.Text4.Widget(), Qt::Key_M, Qt::ControlModifier);
    auto* window = form.findChild<SuggestionsWindow*>();
    QVERIFY(window && window->isVisible());
    QCOMPARE(Items(window->TermList()),
        QStringList { u"Ctrl+Shift+1   file \u2192 Datei; not \u201CAkte\u201D\n"
                      u"            never Akte"_qs });

    // After the move to "Save the file", both terms are listed in the order they occur in the
    // line, numbered 1 and 2 for the Ctrl+Shift+digit keys. The list may update later, so the
    // comparison retries.
    fixture.Key(form.Text4.Widget(), Qt::Key_Down);
    QTRY_COMPARE(Items(window->TermList()),
        (QStringList { u"Ctrl+Shift+1   save \u2192 speichern"_qs,
            u"Ctrl+Shift+2   file \u2192 Datei; not \u201CAkte\u201D\n            never Akte"_qs }));
    fixture.Key(form.Text4.Widget(), Qt::Key_Down);
    // A keep term is shown as its own translation, followed by "(as it is)".
    QTRY_COMPARE(Items(window->TermList()),
        QStringList { u"Ctrl+Shift+1   Close \u2192 Close (as it is)"_qs });
    fixture.Key(form.Text4.Widget(), Qt::Key_Up);
    fixture.Key(form.Text4.Widget(), Qt::Key_Up);
    fixture.Key(form.Text4.Widget(), Qt::Key_Up);
    // Three lines up from Close, the shown line has no term, and the list shows a single message
    // row instead.
    QTRY_COMPARE(Items(window->TermList()), QStringList { "No glossary terms in this line." });
}

// The shown line is "Open the files", not translated yet, in Text4 whole and selected as the box
// took the focus; its one term is "file".
void GlossaryWindowTest::termKeysPutATranslationAtTheCaret_data()
{
    QTest::addColumn<QTestEventList>("keys");
    QTest::addColumn<QString>("value");

    // Ctrl+Shift together with the term's number from the suggestions list.
    const Qt::KeyboardModifiers term = Qt::ControlModifier | Qt::ShiftModifier;
    // While the whole value is selected, the translation is added after it and does not replace
    // it.
    QTest::newRow("whole value selected: added at the end")
        << Keys({ { Qt::Key_1, term } }) << QStringLiteral("Open the filesDatei");
    QTest::newRow("caret at the start")
        << Keys({ { Qt::Key_Home, {} }, { Qt::Key_1, term }, { Qt::Key_Space, {} } })
        << QStringLiteral("Datei Open the files");
    // End, then five Shift+Left presses, selects the last five characters, "files". Only that part
    // is replaced, giving "Open the " + "Datei".
    QTest::newRow("a part selected: replaced") << Keys({ { Qt::Key_End, {} },
        { Qt::Key_Left, Qt::ShiftModifier }, { Qt::Key_Left, Qt::ShiftModifier },
        { Qt::Key_Left, Qt::ShiftModifier }, { Qt::Key_Left, Qt::ShiftModifier },
        { Qt::Key_Left, Qt::ShiftModifier }, { Qt::Key_1, term } })
                                               << QStringLiteral("Open the Datei");
    // The line has one term, so Ctrl+Shift+2 leaves the value unchanged.
    QTest::newRow("no second term")
        << Keys({ { Qt::Key_End, {} }, { Qt::Key_2, term } }) << QStringLiteral("Open the files");
}

void GlossaryWindowTest::termKeysPutATranslationAtTheCaret()
{
    QFETCH(QTestEventList, keys);
    QFETCH(QString, value);
    FormFixture fixture;
    // "save" is in the glossary but not in the shown line, so number 1 can only mean "file".
    FillGlossary({ Term("file", "Datei"), Term("save", "speichern") });
    Form1& form = StartGerman(fixture,
        "[Options]\nLanguageName=Deutsch\nOpen=Open the files\nSave=Save the file\nClose=Close\n");
    // "Open the files" is 14 characters, all of them selected when the box took the focus.
    QCOMPARE(form.Text4.Selection(), (TextRange { 0, 14 }));
    keys.simulate(form.Text4.Widget());
    QCOMPARE(form.Text4.Text(), value);
    QCOMPARE(form.List2.Line(2), QStringLiteral("Open=Open the files")); // stored when left
}

// After Down, Text3 shows "Save the file" and Text4 shows "Die Datei speichern".
void GlossaryWindowTest::addToGlossaryTakesBothSelections()
{
    FormFixture fixture;
    Form1& form = StartGerman(fixture,
        "[Options]\nLanguageName=Deutsch\nOpen=Die Dateien öffnen\nSave=Die Datei speichern\n");
    fixture.Key(form.Text4.Widget(), Qt::Key_Down);
    form.Text3.SetFocus();
    // Characters 9 to 12 of "Save the file" are "file".
    form.Text3.Widget()->setSelection(9, 4);
    form.Text4.SetFocus();
    // Characters 4 to 8 of "Die Datei speichern" are "Datei".
    form.Text4.Widget()->setSelection(4, 5);
    // Text3's selection is cleared on focus change, yet the term offered below still holds "file".
    // So the form must keep the Text3 selection from before it lost the focus.
    QCOMPARE(form.Text3.Widget()->selectedText(), QString()); // gone with the focus

    // What the term dialog answers when fixture.Messages handles it: the offered term with a note
    // added.
    fixture.Messages.TermAnswers = { Term("file", "Datei", TermKind::Preferred, "a document") };
    TriggerMenuEntry(form.Text4, QStringLiteral("Add to glossary\u2026"));
    // The offer carries no note. The stored term has the note from the answer, so what is stored
    // is the answer and not the offer.
    QCOMPARE(fixture.Messages.OfferedTerms, GlossaryTerms { Term("file", "Datei") });
    QCOMPARE(
        StoredTerms(), GlossaryTerms { Term("file", "Datei", TermKind::Preferred, "a document") });
    // The new term is in effect for the open pair at once, without a reload.
    QCOMPARE(form.GlossaryOfPair().Shown().size(), 1);
    QCOMPARE(form.GlossaryOfPair().Shown().first().Term, QStringLiteral("file"));

    // Cancelled, nothing is stored.
    form.Text3.SetFocus();
    form.Text3.Widget()->setSelection(0, 4);
    TriggerMenuEntry(form.Text3, QStringLiteral("Add to glossary\u2026"));
    // The offer's term is "Save", the four characters selected in Text3.
    QCOMPARE(fixture.Messages.OfferedTerms.last().Term, QStringLiteral("Save"));
    // Still the single term stored before.
    QCOMPARE(StoredTerms().size(), 1);
}

// A term of any language would hold every translation to words of no language it is in.
void GlossaryWindowTest::addToGlossaryNeedsTheTranslationsLanguage()
{
    FormFixture fixture;
    // Neither file names its language, so the pair is unknown. The entry shows an exclamation
    // message instead of offering a term.
    Form1& form = fixture.StartLoaded("Open=Open the file\n", "Open=Die Datei öffnen\n");
    fixture.Messages.TermAnswers = { Term("file", "Datei") };
    TriggerMenuEntry(form.Text4, QStringLiteral("Add to glossary\u2026"));
    QVERIFY(fixture.Messages.OfferedTerms.isEmpty());
    QCOMPARE(fixture.Messages.Shown.last().Code, int(MessageBox::Exclamation));
    QVERIFY(StoredTerms().isEmpty());
}

void GlossaryWindowTest::termDialogNeedsTermAndTranslation()
{
    // The blanks around " file " are dropped. OK stays disabled while the translation is empty.
    TermDialog dialog(Term(" file ", ""));
    QVERIFY(!dialog.OkButton()->isEnabled());
    // The translation also has its blanks trimmed, as Term() shows below.
    dialog.TranslationBox()->setText(QStringLiteral("Datei "));
    QVERIFY(dialog.OkButton()->isEnabled());
    dialog.NoteBox()->setText(QStringLiteral("a document"));
    QCOMPARE(dialog.Term(), Term("file", "Datei", TermKind::Preferred, "a document"));
    // A term of only blanks counts as empty, so OK is disabled again.
    dialog.TermBox()->setText(QStringLiteral("  "));
    QVERIFY(!dialog.OkButton()->isEnabled());
}

// The findings are those `check --glossary` gives: a term whose translation the value does not
// use in any form, a forbidden one it uses; a value not translated yet is none of its business.
void GlossaryWindowTest::missingTermIsAProblemOfItsLine()
{
    FormFixture fixture;
    // One preferred and one forbidden translation for the same term.
    FillGlossary({ Term("file", "Datei"), Term("file", "Ordner", TermKind::Forbidden) });
    Form1& form = StartGerman(fixture,
        "[Options]\nLanguageName=Deutsch\nOpen=Die Dateien öffnen\nSave=Die Ordner speichern\n"
        "Close=Close\n");
    const QString findings = u"The glossary translates \u201Cfile\u201D as \u201CDatei\u201D.\n"
                             u"The glossary forbids \u201COrdner\u201D for \u201Cfile\u201D: use "
                             u"\u201CDatei\u201D."_qs;
    QCOMPARE(GlossaryFindings(form, 2), QStringList());
    QCOMPARE(GlossaryFindings(form, 3).join(u'\n'), findings);
    QCOMPARE(form.Table().MarkerOf(3), LineMarker::HasProblems);
    auto* delegate = qobject_cast<MarkerDelegate*>(form.List2.Widget()->itemDelegate());
    // The tooltip of the line's marker lists the same messages, one per line.
    QCOMPARE(delegate->ToolTipOf(3), findings);
    const int problems = form.Table().CurrentProgress().Problems;

    fixture.Key(form.Text4.Widget(), Qt::Key_Down);
    fixture.Key(form.Text4.Widget(), Qt::Key_A, Qt::ControlModifier);
    fixture.TypeAndEnter(QStringLiteral("Die Datei speichern"));
    QCOMPARE(GlossaryFindings(form, 3), QStringList());
    // Both findings of the line leave the form's total count, which therefore drops by exactly 2.
    QCOMPARE(form.Table().CurrentProgress().Problems, problems - 2);
    // Undo restores "Die Ordner speichern", and both findings come back.
    fixture.Key(form.Text4.Widget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(GlossaryFindings(form, 3).size(), 2);
}

QTEST_MAIN(GlossaryWindowTest)
#include "tst_glossarywindow.moc"
