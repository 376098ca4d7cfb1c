#pragma once

#include <QString>

class Form1;

// Commands on one line beyond typing: Text4 given the original value or its shown value back,
// and a line set to a whole new text as one step of undo (a revert, the original value, a fill).
class LineCommands {
public:
    explicit LineCommands(Form1& form);

    void CopyOriginalValue();
    void DropEdit();
    void RevertToSavedValue();
    void UseOriginalValue();
    void SetLineUndoably(int index, const QString& text);
    void ShownLineChanged(int index);

private:
    Form1& m_form;
};
