#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// A language folder named on the command line: `--folder DIR` (or `--folder=DIR`), and with
// `--original NAME` the original's file name in it.
struct FolderArguments {
    QString Folder;
    // Empty when not given: the window's own original's name stands in.
    QString OriginalName;
};

// Nothing when the command line names no folder.
std::optional<FolderArguments> FolderFromArguments(const QStringList& arguments);
