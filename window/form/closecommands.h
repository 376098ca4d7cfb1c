#pragma once

class Form1;

// EXIT and closing the window: asked first when edits are unsaved, and leaving drops them.
class CloseCommands {
public:
    explicit CloseCommands(Form1& form);

    void Command6_Click();
    void Form_QueryClose(bool& cancel);

private:
    bool ConfirmExit();
    void EndProgram();

    Form1& m_form;
};
