/*
 * Test doubles and a fixture for driving the main window without a display. FakeMessageBox answers
 * each dialog from queues the test fills beforehand, falling back to OK, the safe choice or a
 * cancel. It also records what each dialog showed or offered, so the test can check it afterwards.
 * FormFixture gives each window a temporary folder: the constructor points the program and its
 * data and config folders there, Start or StartLoaded creates the window, and the click, key and
 * typing helpers drive it through QTest.
 */
#include "formfixture.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QListView>
#include <QPushButton>
#include <QTest>

int FakeMessageBox::Show(QWidget*, const QString& prompt, int code, const QString& title)
{
    // Every box is recorded before it is answered. A title in AnswerFor wins without using up the
    // queue: with Answers {Yes} and a mapped title, that box gets its mapped value and Yes waits
    // for the next box.
    Shown.append({ prompt, code, title });
    if (AnswerFor.contains(title))
        return AnswerFor.value(title);
    return Answers.isEmpty() ? Ok : Answers.takeFirst();
}

std::optional<QString> FakeMessageBox::AskText(QWidget*, const QString&, const QString& label)
{
    // The label is kept even when the answer is a cancel.
    AskedFor.append(label);
    if (TextAnswers.isEmpty())
        return std::nullopt;
    return TextAnswers.takeFirst();
}

namespace {

// A null answer cancels the file dialog.
std::optional<QString> FileAnswer(const QString& answer)
{
    // Only a null string cancels, so a default QString cancels, while QStringLiteral("") is passed
    // on as a file name.
    if (answer.isNull())
        return std::nullopt;
    return answer;
}

} // namespace

std::optional<QString> FakeMessageBox::AskOpenFile(QWidget*, const QString&)
{
    return FileAnswer(OpenFileAnswer);
}

std::optional<QString> FakeMessageBox::AskSaveFile(QWidget*, const QString&)
{
    return FileAnswer(SaveFileAnswer);
}

std::optional<QString> FakeMessageBox::AskExportFile(QWidget*, const QString& startPath)
{
    // Export and import share this field, so it holds whichever dialog ran last.
    InterchangeStartPath = startPath;
    return FileAnswer(ExportFileAnswer);
}

std::optional<QString> FakeMessageBox::AskImportFile(QWidget*, const QString& startPath)
{
    InterchangeStartPath = startPath;
    return FileAnswer(ImportFileAnswer);
}

int FakeMessageBox::Choose(QWidget*, const QString& prompt, int icon, const QString& title,
    const QStringList& buttons, int safe)
{
    // The icon goes into the Code field of the record.
    Shown.append({ prompt, icon, title });
    OfferedChoices.append(buttons);
    return ChoiceAnswers.isEmpty() ? safe : ChoiceAnswers.takeFirst();
}

std::optional<QByteArray> FakeMessageBox::ChooseEncoding(
    QWidget*, const QList<EncodingChoice>& choices, const QByteArray& current)
{
    // Each call replaces what the previous one offered, so only the last offer can be checked.
    OfferedEncodings = choices;
    CurrentEncoding = current;
    if (EncodingAnswers.isEmpty())
        return std::nullopt;
    return EncodingAnswers.takeFirst();
}

std::optional<QStringList> FakeMessageBox::ChooseLanguages(
    QWidget*, const LanguagePick& original, const LanguagePick& translation)
{
    OfferedLanguages = { original, translation };
    if (LanguageAnswers.isEmpty())
        return std::nullopt;
    return LanguageAnswers.takeFirst();
}

std::optional<GlossaryTerm> FakeMessageBox::EditTerm(QWidget*, const GlossaryTerm& proposed)
{
    OfferedTerms.append(proposed);
    if (TermAnswers.isEmpty())
        return std::nullopt;
    return TermAnswers.takeFirst();
}

FormFixture::FormFixture()
{
    Program.Folder = m_dir.path();
    // The translation memory and the settings of this window alone.
    qputenv("XDG_DATA_HOME", QFile::encodeName(Path(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(Path(QStringLiteral("config"))));
}

FormFixture::~FormFixture()
{
    // Members are destroyed in reverse order, so m_dir would go before Form; resetting here, in
    // the body, ends the window first.
    Form.reset();
}

QString FormFixture::WriteFile(const QString& name, const QByteArray& bytes) const
{
    QFile file(Path(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(name));
    return file.fileName();
}

QByteArray FormFixture::FileBytes(const QString& name) const
{
    QFile file(Path(name));
    // A missing file gives an empty array, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

Form1& FormFixture::Start()
{
    // Any earlier window is destroyed and replaced.
    Form = std::make_unique<Form1>(Program, Messages);
    Form->show();
    Form->activateWindow();
    if (!QTest::qWaitForWindowActive(Form.get()))
        qFatal("the window did not become active");
    return *Form;
}

Form1& FormFixture::StartLoaded(const QByteArray& original, const QByteArray& translation)
{
    WriteFile(QStringLiteral("Language.ini"), original);
    // A default argument is null and writes no .New file, but a non-null empty array writes an
    // empty one.
    if (!translation.isNull())
        WriteFile(QStringLiteral("Language.ini.New"), translation);
    Start();
    Click(Form->Command4.Widget());
    return *Form;
}

void FormFixture::Click(QWidget* widget) const
{
    QTest::mouseClick(widget, Qt::LeftButton);
}

void FormFixture::ClickLine(QListView* list, int index) const
{
    const QRect line = list->visualRect(list->model()->index(index, 0));
    // The click lands at the centre of the row's rectangle in the viewport, as a user's click
    // would.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, line.center());
}

// Letters without a key of their own on a US keyboard arrive as text, as an input method gives
// them.
void FormFixture::Type(QWidget* widget, const QString& text) const
{
    for (QChar c : text) {
        // Characters below 128 go through keyClick, which picks a key for them; any other
        // character goes as a press and a release with no key, carrying only its text.
        if (c.unicode() < 128) {
            QTest::keyClick(widget, char(c.unicode()));
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

void FormFixture::Key(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers) const
{
    QTest::keyClick(widget, key, modifiers);
}

void FormFixture::TypeAndEnter(const QString& text) const
{
    Type(Form->Text4.Widget(), text);
    Key(Form->Text4.Widget(), Qt::Key_Return);
}

QStringList Lines(const ListBox& list)
{
    QStringList lines;
    for (int i = 0; i < list.Count(); ++i)
        lines.append(list.Line(i));
    return lines;
}

QAction* MenuCommand(const ListBox& list, const QString& text)
{
    // Texts are compared exactly, and the first matching action is returned.
    for (QAction* action : list.Widget()->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}
