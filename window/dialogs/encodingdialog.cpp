/*
 * Builds a list of encodings from the given choices, exact ones first, the rest shown but
 * unusable. Chosen reads the current item, and SelectionChanged enables OK only while that yields
 * a name. A double click or OK accepts, and the filter hides rows whose name lacks the typed text.
 */
#include "encodingdialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

EncodingDialog::EncodingDialog(
    const QList<EncodingChoice>& choices, const QByteArray& current, QWidget* parent)
    : QDialog(parent)
    , m_filter(new QLineEdit(this))
    , m_list(new QListWidget(this))
    , m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    setWindowTitle(tr("Reopen with encoding"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(
        tr("Encodings that read both files exactly, byte for byte, are listed first; only they "
           "can be chosen. In use now: %1.")
            .arg(QString::fromLatin1(current)),
        this);
    label->setWordWrap(true);
    layout->addWidget(label);
    m_filter->setPlaceholderText(tr("Type to filter"));
    m_filter->setClearButtonEnabled(true);
    layout->addWidget(m_filter);
    layout->addWidget(m_list);
    layout->addWidget(m_buttons);

    // Two passes put every exact choice ahead of every other while keeping each group in its given
    // order.
    for (const bool exact : { true, false }) {
        for (const EncodingChoice& choice : choices) {
            if (choice.Exact != exact)
                continue;
            auto* item = new QListWidgetItem(QString::fromLatin1(choice.Name), m_list);
            item->setData(Qt::UserRole, choice.Name);
            if (!exact) {
                // Clearing both flags leaves the item visible but out of reach, so Chosen never
                // returns it.
                item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
                item->setToolTip(tr("Does not read these files exactly."));
            }
            if (choice.Name == current)
                m_list->setCurrentItem(item);
        }
    }
    connect(m_filter, &QLineEdit::textChanged, this, &EncodingDialog::ApplyFilter);
    connect(m_list, &QListWidget::itemSelectionChanged, this, &EncodingDialog::SelectionChanged);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Called once directly so OK starts disabled when nothing usable is preselected.
    SelectionChanged();
    resize(360, 420);
}

QByteArray EncodingDialog::Chosen() const
{
    const QListWidgetItem* item = m_list->currentItem();
    // A current item alone is not enough: it must also be selected and enabled, which rules out an
    // inexact one.
    if (!item || !item->isSelected() || !(item->flags() & Qt::ItemIsEnabled))
        return {};
    return item->data(Qt::UserRole).toByteArray();
}

void EncodingDialog::ApplyFilter(const QString& text)
{
    for (int row = 0; row < m_list->count(); ++row) {
        QListWidgetItem* item = m_list->item(row);
        // An empty filter shows every row, since every name contains the empty string.
        item->setHidden(!item->text().contains(text, Qt::CaseInsensitive));
    }
}

void EncodingDialog::SelectionChanged()
{
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(!Chosen().isEmpty());
}
