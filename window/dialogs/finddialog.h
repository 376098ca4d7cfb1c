#pragma once

#include "entrysearch.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Finds text in keys, original values and translations. It stays open beside the window while
// the translator works; each search moves the window to the line found.
class FindDialog : public QDialog {
    Q_OBJECT
public:
    explicit FindDialog(QWidget* parent);

    FindQuery Query() const;
    QLineEdit* TextBox() const { return m_text; }
    QCheckBox* MatchCaseBox() const { return m_matchCase; }
    QCheckBox* WholeWordsBox() const { return m_wholeWords; }
    QPushButton* NextButton() const { return m_next; }
    void SayNotFound(bool notFound);
    // Moves the dialog beside `window`, on the screen and off `keepClear` (the lists it searches,
    // in global coordinates): to the right, else the left, else below or above.
    void PlaceBeside(const QWidget* window, const QRect& keepClear);

signals:
    void FindRequested(bool forward);

private:
    QLineEdit* m_text;
    QCheckBox* m_matchCase;
    QCheckBox* m_wholeWords;
    QLabel* m_result;
    QPushButton* m_next;
};
