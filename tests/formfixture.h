#pragma once

#include "dialogs.h"
#include "form1.h"
#include "languagefile.h"
#include "program.h"

#include <QLineEdit>
#include <QListView>
#include <QMap>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>

class FakeProgram : public Program {
public:
    void End() override { Ended = true; }
    QString ExecutableFolder() const override { return Folder; }
    QString CurrentFolder() const override { return Current; }
    QString CommandLine() const override { return Line; }
    QStringList Arguments() const override { return Args; }

    bool Ended = false;
    QString Folder = QStringLiteral("/opt/quillomat");
    QString Current = QStringLiteral("/home/translator");
    QString Line;
    QStringList Args;
};

struct ShownMessage {
    QString Prompt;
    int Code = 0;
    QString Title;
};

// Answers message boxes from a queue (OK when it is empty) and keeps what each one said.
class FakeMessageBox : public Dialogs {
public:
    int Show(QWidget*, const QString& prompt, int code, const QString& title) override;
    // Gives the first text queued (cancels when none is) and keeps the label it asked with.
    std::optional<QString> AskText(QWidget*, const QString& title, const QString& label) override;
    std::optional<QString> AskOpenFile(QWidget*, const QString&) override;
    std::optional<QString> AskSaveFile(QWidget*, const QString&) override;
    std::optional<QString> AskExportFile(QWidget*, const QString& startPath) override;
    std::optional<QString> AskImportFile(QWidget*, const QString& startPath) override;
    // Keeps the question in Shown and the buttons offered; gives the first answer queued (the
    // safe one when none is).
    int Choose(QWidget*, const QString& prompt, int icon, const QString& title,
        const QStringList& buttons, int safe) override;
    // Chooses the first answer queued (cancels when none is) and keeps what was offered.
    std::optional<QByteArray> ChooseEncoding(
        QWidget*, const QList<EncodingChoice>& choices, const QByteArray& current) override;
    // Keeps what each file tells and what was picked; gives the first answer queued (cancels
    // when none is).
    std::optional<QStringList> ChooseLanguages(
        QWidget*, const LanguagePick& original, const LanguagePick& translation) override;
    // Keeps the term proposed; gives the first answer queued (cancels when none is).
    std::optional<GlossaryTerm> EditTerm(QWidget*, const GlossaryTerm& proposed) override;

    QList<ShownMessage> Shown;
    QList<int> Answers;
    // Answers to boxes of a title, given before the queue is asked.
    QMap<QString, int> AnswerFor;
    QList<QString> TextAnswers;
    // The file the open dialog picks; null cancels.
    QString OpenFileAnswer;
    // The file the save dialog picks; null cancels.
    QString SaveFileAnswer;
    // The files the export and import dialogs pick; null cancels.
    QString ExportFileAnswer;
    QString ImportFileAnswer;
    // Where the export or import dialog last started.
    QString InterchangeStartPath;
    QList<QStringList> OfferedChoices;
    QList<int> ChoiceAnswers;
    QStringList AskedFor;
    QList<EncodingChoice> OfferedEncodings;
    QByteArray CurrentEncoding;
    QList<QByteArray> EncodingAnswers;
    QList<LanguagePick> OfferedLanguages;
    QList<QStringList> LanguageAnswers;
    QList<GlossaryTerm> OfferedTerms;
    QList<GlossaryTerm> TermAnswers;
};

// One window on the offscreen platform with its language files in a folder of its own.
class FormFixture {
public:
    FormFixture();
    // The window goes before its folder: it unlocks its files there.
    ~FormFixture();

    QString Path(const QString& name) const { return m_dir.filePath(name); }
    QString WriteFile(const QString& name, const QByteArray& bytes) const;
    QByteArray FileBytes(const QString& name) const;

    // Creates the window and shows it, active, as the program's entry does.
    Form1& Start();
    // Starts with `original` as Language.ini (and `translation` as its .New file unless null),
    // and clicks Load.
    Form1& StartLoaded(const QByteArray& original, const QByteArray& translation = {});

    void Click(QWidget* widget) const;
    void ClickLine(QListView* list, int index) const;
    void Type(QWidget* widget, const QString& text) const;
    void Key(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const;
    // Types into Text4 and presses Enter: the edit is stored and the next line shown.
    void TypeAndEnter(const QString& text) const;

    FakeProgram Program;
    FakeMessageBox Messages;
    std::unique_ptr<Form1> Form;

private:
    QTemporaryDir m_dir;
};

// The lines a list shows.
QStringList Lines(const ListBox& list);

// The command of the list's context menu with this text, or null.
class QAction* MenuCommand(const ListBox& list, const QString& text);
