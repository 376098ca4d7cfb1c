#pragma once

#include <QCoreApplication>
#include <optional>

class Form1;

// The paths of the pair: the original typed, dropped or opened, and its translation under its
// ".New" name or any name the user picks; once a pair is loaded, opening loads the new one.
class PairOpening {
    Q_DECLARE_TR_FUNCTIONS(PairOpening)
public:
    explicit PairOpening(Form1& form);

    void Text1_LostFocus();
    void OpenFile(const QString& path);
    void ShowOpenDialog();
    void OpenTranslation();
    bool ConfirmSwitchPair();
    // The translation Text2 names while Text1 names this original.
    void ChooseTranslation(const QString& originalPath, const QString& translationPath);
    QString TranslationPathFor(const QString& originalPath) const;

private:
    std::optional<QString> PickFileForPair(const QString& startPath);
    void SwitchPair();

    Form1& m_form;
    // A translation picked for an original, kept while Text1 names that original.
    QString m_translationFor;
    QString m_chosenTranslation;
};
