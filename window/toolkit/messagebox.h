#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

// Modal message boxes, and the few small modal dialogs that ask the user one thing. The code adds
// the buttons (0 OK alone, 1 OK and Cancel, 3 Save, Discard and Cancel, 4 Yes and No) and the icon
// (16 error, 48 warning, 64 information); a carriage return in the prompt starts a new line. A
// question that can lose work has the button that loses nothing as its default: Cancel, No. Tests
// put a fake in its place to answer the boxes and read what they said.
class MessageBox {
public:
    enum Answer {
        Ok = 1,
        Cancel = 2,
        Yes = 6,
        No = 7,
        Save = Yes,
        Discard = No,
    };
    enum Code {
        OkOnly = 0,
        OkCancel = 1,
        SaveDiscardCancel = 3,
        YesNo = 4,
        Critical = 16,
        Exclamation = 48,
        Information = 64,
        // Cancel is the default button: Enter never confirms a question that drops or converts
        // data.
        DefaultCancel = 256,
    };

    virtual ~MessageBox() = default;
    virtual int Show(QWidget* owner, const QString& prompt, int code, const QString& title) = 0;
    // The text the user typed, or nothing when the user cancels.
    virtual std::optional<QString> AskText(
        QWidget* owner, const QString& title, const QString& label)
        = 0;
    // One of `buttons`, by index, the icon as in Show; `safe` is the default and what Escape
    // gives.
    virtual int Choose(QWidget* owner, const QString& prompt, int icon, const QString& title,
        const QStringList& buttons, int safe)
        = 0;
};

// A window's own dialogs add to these; both derive from MessageBox virtually, so one object can
// be both.
class QtMessageBox : public virtual MessageBox {
public:
    int Show(QWidget* owner, const QString& prompt, int code, const QString& title) override;
    std::optional<QString> AskText(
        QWidget* owner, const QString& title, const QString& label) override;
    int Choose(QWidget* owner, const QString& prompt, int icon, const QString& title,
        const QStringList& buttons, int safe) override;
};
