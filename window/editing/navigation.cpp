#include "form1.h"
#include "keycodes.h"
#include "linechange.h"

// An entry whose new line does not exist (the original file has more lines) shows its original
// value but is locked: there is no line its value could go into.
void Form1::ShowEntry(int index)
{
    m_shownEntry = index;
    const EntryView entry = m_table.ViewEntry(index);
    if (entry.Editable && index < List2.Count()) {
        Text3.SetText(entry.OriginalValue);
        Text4.SetText(entry.NewValue);
        Text4.SetLocked(false);
        Text4.SetEnabled(true);
    } else {
        Text3.SetText(entry.OriginalValue);
        Text4.SetText(QString());
        Text4.SetLocked(true);
    }
    m_shownValue = Text4.Text();
    LookUpShownEntry();
}

// The line selected in List2 may not be the entry shown (a row below the original's lines); the
// edit then has no line of its own and is not written into another one. Text the user has not
// touched is no edit: moving on past a key the translation lacks inserts nothing.
void Form1::CommitEdit()
{
    if (List2.Selected() != m_shownEntry || Text4.Text() == m_shownValue)
        return;
    // Stored before the push: the recovery file written on it keeps the committed line as is.
    m_shownValue = Text4.Text();
    if (const std::optional<QString> line = m_table.CommittedLine(m_shownEntry, m_shownValue)) {
        m_undo.push(new LineChange(
            m_table, m_shownEntry, List2.Line(m_shownEntry), *line, LineChange::Commit));
    }
}

void Form1::Command1_Click()
{
    CommitEdit();
    List1.SetSelected(List1.Selected() + 1);
    List2.SetSelected(List1.Selected());
}

void Form1::Command2_Click()
{
    if (List1.Selected() <= 0)
        return;
    CommitEdit();
    List1.SetSelected(List1.Selected() - 1);
    List2.SetSelected(List1.Selected());
}

void Form1::List1_Click()
{
    ShowEntry(List1.Selected());
    List2.SetSelected(List1.Selected());
}

// A line of List2 beyond the end of List1 has no entry: List2 goes back to the shown one.
void Form1::List2_Click()
{
    ShowEntry(List1.Selected());
    if (!List1.SetSelected(List2.Selected()))
        List2.SetSelected(List1.Selected());
}

void Form1::Text4_GotFocus()
{
    Text4.SetSelStart(0);
    Text4.SetSelLength(Text4.Text().size());
    List2.SetEnabled(false);
}

void Form1::Text4_LostFocus()
{
    CommitEdit();
    List2.SetEnabled(true);
}

void Form1::Text4_KeyDown(int& keyCode)
{
    if (keyCode == KeyCodes::Down) {
        Command1_Click();
        CaretToEnd(Text4);
    }
    if (keyCode == KeyCodes::Up) {
        Command2_Click();
        CaretToEnd(Text4);
    }
}

void Form1::Text4_KeyPress(int& charCode)
{
    if (charCode != KeyCodes::Enter)
        return;
    CommitEdit();
    Command1_Click();
    CaretToEnd(Text4);
    charCode = 0;
}

void Form1::CaretToEnd(TextBox& box)
{
    box.SetSelStart(box.Text().size());
}
