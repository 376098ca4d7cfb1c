#pragma once

#include <QKeySequence>

class Form1;

// Where a command's shortcut works.
enum class CommandScope {
    Window,
    Text4,
};

// One command of the window beyond the design's controls. A row without a handler is a key Text4
// handles itself, listed only so that the shortcuts' help names it.
struct CommandRow {
    const char* Text;
    QKeySequence Shortcut;
    // Declared inside Form1, so a row reaches the handler groups the window owns.
    void (*Handler)(Form1&);
    bool NeedsPair;
    bool InListMenus;
    CommandScope Scope;
    // What the shortcuts' help says of it; rows in a row with the same words share one line.
    const char* Help;
};
