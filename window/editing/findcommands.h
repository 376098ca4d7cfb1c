#pragma once

#include <QCoreApplication>
#include <QPointer>

class FindDialog;
class Form1;
class TranslationTable;

// Going to a line: the one the find dialog's text is in, the next still to do or with a problem,
// or a line number or key the user names. Each stores the pending edit first and selects the line
// as ">" does.
class FindCommands {
    Q_DECLARE_TR_FUNCTIONS(FindCommands)
public:
    explicit FindCommands(Form1& form);

    FindDialog* Finder() const;
    void ShowFind();
    void FindNext();
    void FindPrevious();
    void NextToDo();
    void PreviousToDo();
    void NextProblem();
    void PreviousProblem();
    void GoToLineOrKey();

private:
    void FindFromDialog(bool forward);
    void GoToEntry(int index);
    void GoToFound(int (*find)(const TranslationTable&, int, bool), bool forward);

    Form1& m_form;
    QPointer<FindDialog> m_findDialog;
};
