/*
 * Edits a proposed glossary term in three line edits and keeps OK disabled until both the term and
 * its translation hold more than blanks. Term() starts from a copy of the proposal, so fields the
 * boxes do not show are kept, and overwrites its three texts with the trimmed box texts.
 */
#include "termdialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

TermDialog::TermDialog(const GlossaryTerm& proposed, QWidget* parent)
    : QDialog(parent)
    , m_proposed(proposed)
    , m_term(new QLineEdit(proposed.Term, this))
    , m_translation(new QLineEdit(proposed.Translation, this))
    , m_note(new QLineEdit(proposed.Note, this))
{
    setWindowTitle(tr("Add to glossary"));
    auto* layout = new QFormLayout(this);
    layout->addRow(tr("Term:"), m_term);
    layout->addRow(tr("Translation:"), m_translation);
    layout->addRow(tr("Note (optional):"), m_note);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    layout->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_term, &QLineEdit::textChanged, this, &TermDialog::EnableOk);
    connect(m_translation, &QLineEdit::textChanged, this, &TermDialog::EnableOk);
    // Run once here so a proposal with an empty term or translation opens with OK already
    // disabled.
    EnableOk();
}

GlossaryTerm TermDialog::Term() const
{
    GlossaryTerm term = m_proposed;
    term.Term = m_term->text().trimmed();
    term.Translation = m_translation->text().trimmed();
    term.Note = m_note->text().trimmed();
    return term;
}

void TermDialog::EnableOk()
{
    const GlossaryTerm term = Term();
    // Goes through Term() so the same trimming applies: a translation of only spaces leaves OK
    // off.
    m_ok->setEnabled(!term.Term.isEmpty() && !term.Translation.isEmpty());
}
