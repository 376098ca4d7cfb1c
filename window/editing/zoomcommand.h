#pragma once

class Form1;
class QString;

// The entry shown, large, in a dialog of its own; its OK stores the translation as Enter does.
class ZoomCommand {
public:
    explicit ZoomCommand(Form1& form);

    void ZoomEntry();

private:
    void ZoomAccepted(const QString& translation);

    Form1& m_form;
};
