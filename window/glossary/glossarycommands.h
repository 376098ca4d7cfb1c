#pragma once

#include <QCoreApplication>

class Form1;
class QMenu;

// The glossary's part in the window: the pair's terms read with it, the shown line's terms, one
// put into the translation at the caret, and a term added from the selections of both values.
class GlossaryCommands {
    Q_DECLARE_TR_FUNCTIONS(GlossaryCommands)
public:
    explicit GlossaryCommands(Form1& form);

    void PrepareGlossary();
    void ShowShownTerms();
    // The shown line's terms, once found, in the Suggestions window.
    void ShowTermsFound();
    void UseTerm(int index);
    void AddGlossaryMenuEntry(QMenu& menu);

private:
    void AddToGlossary();

    Form1& m_form;
};
