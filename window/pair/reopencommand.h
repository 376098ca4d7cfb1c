#pragma once

#include "dialogs.h"

#include <QCoreApplication>

class Form1;

// "Reopen with encoding…": both files read again in an encoding the user picks.
class ReopenCommand {
    Q_DECLARE_TR_FUNCTIONS(ReopenCommand)
public:
    explicit ReopenCommand(Form1& form);

    void ReopenWithEncoding();

private:
    QList<EncodingChoice> EncodingChoices() const;

    Form1& m_form;
};
