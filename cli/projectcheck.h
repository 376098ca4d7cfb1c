#pragma once

#include <QStringList>
#include <optional>

class QCommandLineParser;

struct ProjectCheckOptions {
    // A file with a smaller share of its values translated, in percent, fails the check.
    std::optional<double> MinTranslated;
    // One JSON document on standard output instead of lines for people.
    bool Json = false;
    // The command line, for the spelling it may ask for.
    const QCommandLineParser* Parser = nullptr;
    // The original's path, for the sync command the summary may suggest.
    QString OriginalPath;
    // The lines of the original the translations were made from, when one is named.
    std::optional<QStringList> PreviousOriginal;
};

// Checks each translation against the one original: its problems as a compiler reports them, a
// summary line for each file and, for several files, their total. The status is 1 when a file
// has a problem or a differing key or falls below the share asked for, 2 when one cannot be read.
int CheckProject(const QString& originalPath, const QStringList& translationPaths,
    const ProjectCheckOptions& options);
