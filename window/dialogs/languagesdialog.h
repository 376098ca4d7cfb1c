#pragma once

#include "dialogs.h"

#include <QDialog>

class QComboBox;

// The languages of a pair's two files: a file whose name or lines tell its language shows it;
// for the others the user picks one, or none.
class LanguagesDialog : public QDialog {
    Q_OBJECT
public:
    LanguagesDialog(
        const LanguagePick& original, const LanguagePick& translation, QWidget* parent = nullptr);

    QComboBox* OriginalBox() const { return m_original; }
    QComboBox* TranslationBox() const { return m_translation; }
    // The codes picked for the original and the translation; empty where a file tells its own.
    QStringList Chosen() const;

private:
    QComboBox* m_original;
    QComboBox* m_translation;
};
