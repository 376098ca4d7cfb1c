#pragma once

#include "commandoutput.h"

#include <QList>
#include <QStringList>

class QCommandLineParser;

// One row of a command's subcommands ("memory import", "glossary list"): its name, how many
// arguments it takes, the function that runs it on what the command opened for it, and the file it
// writes, claimed before anything is opened (none for standard output).
template <typename Opened> struct Subcommand {
    QString Name;
    int MinArguments;
    int MaxArguments;
    int (*Run)(const QCommandLineParser&, Opened&, const QStringList&, CommandOutput&);
    CommandOutput (*Output)(const QCommandLineParser&, const QStringList&) = nullptr;
};

// The row that `arguments` (the subcommand's name first) ask for, or none when the name is
// unknown or the number of arguments wrong.
template <typename Opened>
const Subcommand<Opened>* FindSubcommand(
    const QList<Subcommand<Opened>>& subcommands, const QStringList& arguments)
{
    const qsizetype count = arguments.size() - 1;
    for (const Subcommand<Opened>& subcommand : subcommands) {
        if (subcommand.Name == arguments.value(0))
            return count >= subcommand.MinArguments && count <= subcommand.MaxArguments
                ? &subcommand
                : nullptr;
    }
    return nullptr;
}

// Says on standard error that `command` has no such subcommand, then the help.
int UnknownSubcommand(
    const QCommandLineParser& parser, const QString& command, const QStringList& arguments);
