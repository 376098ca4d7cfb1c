#pragma once

class Form1;

// Undo and redo: Text4's own typing first, then the stored changes of lines, one at a time.
class UndoCommands {
public:
    explicit UndoCommands(Form1& form);

    void Undo();
    void Redo();

private:
    Form1& m_form;
};
