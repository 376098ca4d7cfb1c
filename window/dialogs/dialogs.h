#pragma once

#include "glossaryterm.h"
#include "language.h"
#include "messagebox.h"

#include <QByteArray>
#include <QList>

// One encoding the user may reopen the files with; only one that reads them exactly can be
// chosen.
struct EncodingChoice {
    QByteArray Name;
    bool Exact = false;
};

// One file's language as the pair's languages are asked: the one its name or lines tell, else
// the code the user picked before (empty when none was).
struct LanguagePick {
    Language Told;
    QString Picked;
};

// The message boxes, and the window's own small modal dialogs that know language files and
// encodings. Tests put a fake in its place to answer them and read what they asked.
class Dialogs : public virtual MessageBox {
public:
    // A language file the user picks, or nothing when the user cancels.
    virtual std::optional<QString> AskOpenFile(QWidget* owner, const QString& startPath) = 0;
    // A file to save to, or nothing when the user cancels.
    virtual std::optional<QString> AskSaveFile(QWidget* owner, const QString& startPath) = 0;
    // A file for translation tools (XLIFF or PO) to write the pair into, or nothing when the user
    // cancels.
    virtual std::optional<QString> AskExportFile(QWidget* owner, const QString& startPath) = 0;
    // An XLIFF or PO file to take translations from, or nothing when the user cancels.
    virtual std::optional<QString> AskImportFile(QWidget* owner, const QString& startPath) = 0;
    // The encoding chosen, or nothing when the user cancels.
    virtual std::optional<QByteArray> ChooseEncoding(
        QWidget* owner, const QList<EncodingChoice>& choices, const QByteArray& current)
        = 0;
    // The codes picked for the original and the translation, in that order, for the files whose
    // language is not told (empty for none); nothing when the user cancels.
    virtual std::optional<QStringList> ChooseLanguages(
        QWidget* owner, const LanguagePick& original, const LanguagePick& translation)
        = 0;
    // The term as the user confirmed or edited it, or nothing when the user cancels.
    virtual std::optional<GlossaryTerm> EditTerm(QWidget* owner, const GlossaryTerm& proposed) = 0;
};
