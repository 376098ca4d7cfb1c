#pragma once

#include "dialogs.h"

#include <QDialog>

class QDialogButtonBox;
class QLineEdit;
class QListWidget;

// Lists every encoding, those that read the files exactly first; only those can be chosen. A
// filter narrows the list as the user types a name.
class EncodingDialog : public QDialog {
    Q_OBJECT
public:
    EncodingDialog(
        const QList<EncodingChoice>& choices, const QByteArray& current, QWidget* parent = nullptr);

    QListWidget* List() const { return m_list; }
    QLineEdit* Filter() const { return m_filter; }
    // The selected encoding, empty when none is.
    QByteArray Chosen() const;

private:
    void ApplyFilter(const QString& text);
    void SelectionChanged();

    QLineEdit* m_filter;
    QListWidget* m_list;
    QDialogButtonBox* m_buttons;
};
