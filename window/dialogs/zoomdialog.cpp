/*
 * Shows one entry in two plain-text editors, the original read-only, and accepts on OK or on
 * Return or Enter typed in the translation editor, which the event filter installed on it catches.
 * Translation() returns the editor's text with every line break removed.
 */
#include "zoomdialog.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

ZoomDialog::ZoomDialog(const QString& originalValue, const QString& newValue, QWidget* parent)
    : QDialog(parent)
    , m_original(new QPlainTextEdit(originalValue, this))
    , m_translation(new QPlainTextEdit(newValue, this))
{
    setWindowTitle(tr("Entry"));
    m_original->setReadOnly(true);
    m_translation->installEventFilter(this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Original:"), this));
    layout->addWidget(m_original);
    layout->addWidget(new QLabel(tr("Translation:"), this));
    layout->addWidget(m_translation);
    layout->addWidget(buttons);
    resize(640, 420);
    // The translation gets the focus with all its text selected, so typing replaces the whole
    // value at once.
    m_translation->setFocus();
    m_translation->selectAll();
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QString ZoomDialog::Translation() const
{
    return m_translation->toPlainText().remove(u'\n');
}

bool ZoomDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_translation && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            accept();
            // Returning true consumes the key, so the editor never inserts a break; breaks that
            // are pasted in are stripped by Translation().
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
