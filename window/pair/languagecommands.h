#pragma once

#include "dialogs.h"
#include "memoryunit.h"

#include <QCoreApplication>
#include <utility>

class Form1;

// The pair's languages: what its files tell, what the user picked ("Languages of this pair…"),
// and the status line's word when neither tells.
class LanguageCommands {
    Q_DECLARE_TR_FUNCTIONS(LanguageCommands)
public:
    explicit LanguageCommands(Form1& form);

    LanguagePair PairLanguages(const QString& originalPath, const QString& translationPath) const;
    void ChooseLanguages();
    QString LanguageStatus() const;

private:
    std::pair<LanguagePick, LanguagePick> LanguagePicks(
        const QString& originalPath, const QString& translationPath) const;

    Form1& m_form;
};
