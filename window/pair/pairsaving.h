#pragma once

#include <QCoreApplication>

class Form1;

// Save and Save as: the translation written in its own layout, only where the user may write it
// and in an encoding that keeps every character, and the saved lines what later edits apply to.
class PairSaving {
    Q_DECLARE_TR_FUNCTIONS(PairSaving)
public:
    explicit PairSaving(Form1& form);

    void SaveBtn_Click();
    void SaveShortcut();
    void SaveAs();

private:
    void TakeSavedLines(const QStringList& savedLines);
    void OfferSaveAs(const QString& path, const QString& reason);
    bool ConfirmConversion();

    Form1& m_form;
};
