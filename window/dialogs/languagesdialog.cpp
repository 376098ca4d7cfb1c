/*
 * Builds a two-row form with one language box per file of the pair, and Chosen reads each box's
 * item data once the dialog is accepted. Fill gives a box whose file tells its language only that
 * name, disabled, with empty data; any other box lists Unknown with empty data and then every
 * pickable language with its code as data.
 */
#include "languagesdialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>

namespace {

void Fill(QComboBox& box, const LanguagePick& pick, const QList<Language>& languages)
{
    if (pick.Told.isKnown()) {
        box.addItem(pick.Told.Name, QString());
        box.setEnabled(false);
        box.setToolTip(LanguagesDialog::tr("The file's name or its lines tell its language."));
        return;
    }
    box.addItem(LanguagesDialog::tr("Unknown"), QString());
    for (const Language& language : languages)
        box.addItem(language.Name, language.Code);
    // A code found among no item gives -1 from findData, which std::max turns into index 0,
    // Unknown.
    box.setCurrentIndex(std::max(0, box.findData(pick.Picked)));
}

} // namespace

LanguagesDialog::LanguagesDialog(
    const LanguagePick& original, const LanguagePick& translation, QWidget* parent)
    : QDialog(parent)
    , m_original(new QComboBox(this))
    , m_translation(new QComboBox(this))
{
    setWindowTitle(tr("Languages of this pair"));
    const QList<Language> languages = PickableLanguages();
    Fill(*m_original, original, languages);
    Fill(*m_translation, translation, languages);
    auto* layout = new QFormLayout(this);
    layout->addRow(tr("Original's language:"), m_original);
    layout->addRow(tr("Translation's language:"), m_translation);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QStringList LanguagesDialog::Chosen() const
{
    return { m_original->currentData().toString(), m_translation->currentData().toString() };
}
