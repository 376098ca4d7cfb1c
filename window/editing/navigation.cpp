#include "navigation.h"

#include "form1.h"
#include "keycodes.h"
#include "linechange.h"
#include "memorycommands.h"

Navigation::Navigation(Form1& form)
    : m_form(form)
{
}

// An entry whose new line does not exist (the original file has more lines) shows its original
// value but is locked: there is no line its value could go into.
void Navigation::ShowEntry(int index)
{
    m_shownEntry = index;
    const EntryView entry = m_form.m_table.ViewEntry(index);
    TextBox& text4 = m_form.Text4;
    m_form.Text3.SetText(entry.OriginalValue);
    if (entry.Editable && index < m_form.List2.Count()) {
        text4.SetText(entry.NewValue);
        text4.SetLocked(false);
        text4.SetEnabled(true);
    } else {
        text4.SetText(QString());
        text4.SetLocked(true);
    }
    m_shownValue = text4.Text();
    m_form.m_memoryCommands->LookUpShownEntry();
}

// After an undo, a redo or a change of the line under it, Text3 and Text4 show the line anew.
void Navigation::ShowShownEntryAgain()
{
    ShowEntry(m_shownEntry);
}

bool Navigation::EditPending() const
{
    return m_form.Text4.Text() != m_shownValue;
}

// The line selected in List2 may not be the entry shown (a row below the original's lines); the
// edit then has no line of its own and is not written into another one. Text the user has not
// touched is no edit: moving on past a key the translation lacks inserts nothing.
void Navigation::CommitEdit()
{
    if (m_form.List2.Selected() != m_shownEntry || !EditPending())
        return;
    // Stored before the push: the recovery file written on it keeps the committed line as is.
    m_shownValue = m_form.Text4.Text();
    if (const std::optional<QString> line
        = m_form.m_table.CommittedLine(m_shownEntry, m_shownValue)) {
        m_form.m_undo.push(new LineChange(m_form.m_table, m_shownEntry,
            m_form.List2.Line(m_shownEntry), *line, LineChange::Commit));
    }
}

void Navigation::Command1_Click()
{
    CommitEdit();
    m_form.List1.SetSelected(m_form.List1.Selected() + 1);
    m_form.List2.SetSelected(m_form.List1.Selected());
}

void Navigation::Command2_Click()
{
    if (m_form.List1.Selected() <= 0)
        return;
    CommitEdit();
    m_form.List1.SetSelected(m_form.List1.Selected() - 1);
    m_form.List2.SetSelected(m_form.List1.Selected());
}

void Navigation::List1_Click()
{
    ShowEntry(m_form.List1.Selected());
    m_form.List2.SetSelected(m_form.List1.Selected());
}

// A line of List2 beyond the end of List1 has no entry: List2 goes back to the shown one.
void Navigation::List2_Click()
{
    ShowEntry(m_form.List1.Selected());
    if (!m_form.List1.SetSelected(m_form.List2.Selected()))
        m_form.List2.SetSelected(m_form.List1.Selected());
}

void Navigation::Text4_GotFocus()
{
    m_form.Text4.SetSelStart(0);
    m_form.Text4.SetSelLength(m_form.Text4.Text().size());
    m_form.List2.SetEnabled(false);
}

void Navigation::Text4_LostFocus()
{
    CommitEdit();
    m_form.List2.SetEnabled(true);
}

void Navigation::Text4_KeyDown(int& keyCode)
{
    if (keyCode == KeyCodes::Down) {
        Command1_Click();
        CaretToEnd(m_form.Text4);
    }
    if (keyCode == KeyCodes::Up) {
        Command2_Click();
        CaretToEnd(m_form.Text4);
    }
}

void Navigation::Text4_KeyPress(int& charCode)
{
    if (charCode != KeyCodes::Enter)
        return;
    CommitEdit();
    Command1_Click();
    CaretToEnd(m_form.Text4);
    charCode = 0;
}

void Navigation::CaretToEnd(TextBox& box)
{
    box.SetSelStart(box.Text().size());
}
