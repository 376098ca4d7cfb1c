#pragma once

#include "glossaryterm.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

// A term for the glossary, as the selections of the two value boxes proposed it: the user
// confirms or corrects the term and its translation and may add a note. Both texts are needed.
class TermDialog : public QDialog {
    Q_OBJECT
public:
    explicit TermDialog(const GlossaryTerm& proposed, QWidget* parent = nullptr);

    QLineEdit* TermBox() const { return m_term; }
    QLineEdit* TranslationBox() const { return m_translation; }
    QLineEdit* NoteBox() const { return m_note; }
    QPushButton* OkButton() const { return m_ok; }
    // The proposed term with the texts as the boxes now hold them, without the blanks around.
    GlossaryTerm Term() const;

private:
    void EnableOk();

    GlossaryTerm m_proposed;
    QLineEdit* m_term;
    QLineEdit* m_translation;
    QLineEdit* m_note;
    QPushButton* m_ok;
};
