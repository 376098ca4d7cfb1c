#pragma once

#include <QString>

class Form1;
class TextBox;

// The design's moves through the lines: ">" and "<", a click in either list, and Text4's keys.
// It keeps the entry Text3 and Text4 show and what Text4 held when it was shown, so that an edit
// is stored only into its own line and only when the user changed the value.
class Navigation {
public:
    explicit Navigation(Form1& form);

    void ShowEntry(int index);
    void ShowShownEntryAgain();
    void CommitEdit();
    int ShownEntry() const { return m_shownEntry; }
    // Text4 differs from the value it was given: an edit not stored yet.
    bool EditPending() const;

    void Command1_Click();
    void Command2_Click();
    void List1_Click();
    void List2_Click();
    void Text4_GotFocus();
    void Text4_LostFocus();
    void Text4_KeyDown(int& keyCode);
    void Text4_KeyPress(int& charCode);

    static void CaretToEnd(TextBox& box);

private:
    Form1& m_form;
    // The entry Text3 and Text4 show; an edit is committed only into its own line.
    int m_shownEntry = -1;
    // What Text4 held when it was shown or last committed: an edit is a change of it.
    QString m_shownValue;
};
