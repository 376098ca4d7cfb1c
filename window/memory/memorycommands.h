#pragma once

#include "glossary.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSet>

class Form1;
class SuggestionsWindow;
class TranslationMemory;

// The translation memory in the window: the pair's memory prepared at Load, the shown line looked
// up, the Suggestions window and its keys, a suggestion deleted, fill, the same-on-purpose mark,
// what a save wrote learnt, and where the memory is kept.
class MemoryCommands {
    Q_DECLARE_TR_FUNCTIONS(MemoryCommands)
public:
    explicit MemoryCommands(Form1& form);

    void PrepareMemory(const QString& originalPath, const QString& translationPath);
    void TakePairMemory(
        const QSet<QPair<QString, QString>>& sameOnPurpose, const GlossaryTerms& terms);
    void LookUpShownEntry();
    void ShowSuggestionsFound();
    QString MemoryStatus() const;
    // The Suggestions window while it is open, else null.
    SuggestionsWindow* ShownSuggestionsWindow() const;
    void ShowSuggestions();
    void UseSuggestion(int index);
    void DeleteSuggestion(int index);
    TranslationMemory* OpenMemoryOrSay();
    void FillFromMemory();
    void ToggleSameOnPurpose();
    void RememberSaved();
    void ChooseMemoryLocation();

private:
    Form1& m_form;
    QPointer<SuggestionsWindow> m_suggestionsWindow;
};
