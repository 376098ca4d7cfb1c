/*
 * Form1's line commands: whole-line replacements go through SetLineUndoably, which pushes a
 * Replace LineChange onto the form's undo stack and then shows Text3 and Text4 anew if the changed
 * line is the entry shown.
 */
#include "linecommands.h"

#include "form1.h"
#include "linechange.h"
#include "navigation.h"

LineCommands::LineCommands(Form1& form)
    : m_form(form)
{
}

void LineCommands::CopyOriginalValue()
{
    if (!m_form.Text4.Locked())
        m_form.Text4.ReplaceText(m_form.Text3.Text());
}

void LineCommands::DropEdit()
{
    m_form.m_navigation->ShowShownEntryAgain();
    Navigation::CaretToEnd(m_form.Text4);
}

void LineCommands::RevertToSavedValue()
{
    const int index = m_form.List2.Selected();
    // A line with no saved value falls back to its current text, which SetLineUndoably then
    // ignores as no change.
    SetLineUndoably(index, m_form.m_savedLines.value(index, m_form.List2.Line(index)));
}

void LineCommands::UseOriginalValue()
{
    const TranslationTable& table = m_form.m_table;
    const int index = m_form.List2.Selected();
    // Acts only when SplitPosition is above zero; the line becomes its key part followed by the
    // original value.
    if (table.SplitPosition(index) > 0)
        SetLineUndoably(index, table.KeyPart(index) + table.ViewEntry(index).OriginalValue);
}

void LineCommands::SetLineUndoably(int index, const QString& text)
{
    const QString before = m_form.List2.Line(index);
    if (index < 0 || index >= m_form.List2.Count() || before == text)
        return;
    m_form.m_undo.push(new LineChange(m_form.m_table, index, before, text, LineChange::Replace));
    ShownLineChanged(index);
}

// A line changed under the entry Text3 and Text4 show: they show it anew.
void LineCommands::ShownLineChanged(int index)
{
    if (index == m_form.m_navigation->ShownEntry())
        m_form.m_navigation->ShowEntry(index);
}
