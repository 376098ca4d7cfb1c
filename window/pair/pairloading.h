#pragma once

#include <QCoreApplication>

class Form1;

// Load: both files read and paired by key, the window expanded on them, and each file's format
// shown where the user sees it without asking.
class PairLoading {
    Q_DECLARE_TR_FUNCTIONS(PairLoading)
public:
    explicit PairLoading(Form1& form);

    void Command4_Click();
    bool LoadFiles(const QByteArray& encoding);
    void ShowFormats();
    void ShowLoadFailure(const QString& path, const QString& reason);

private:
    Form1& m_form;
};
