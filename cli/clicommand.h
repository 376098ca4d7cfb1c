#pragma once

#include <QCommandLineOption>
#include <QStringList>

class QCommandLineParser;

// One subcommand of quillomat-cli: its name, how --help shows it, how many files it takes, the
// options it adds, and what runs it. Adding a subcommand is one row in main.cpp.
struct CliCommand {
    QString Name;
    // The command and its files as --help shows them, e.g. "info FILE".
    QString Synopsis;
    QStringList Description;
    int MinFiles = 0;
    int MaxFiles = 0;
    QList<QCommandLineOption> Options;
    int (*Run)(const QCommandLineParser& parser, const QStringList& files) = nullptr;
};

// Says on standard error what is wrong with the command line, then the help; gives the status.
int UsageError(const QCommandLineParser& parser, const QString& complaint);
