#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A file of the original's kind that cannot be read as a language file, and why.
struct SkippedFile {
    QString Path;
    QString Reason;
};

// The translations of one original: the files of its kind (the same suffix) in its folder.
struct LanguageFolder {
    QString OriginalPath;
    // By name, the original left out.
    QStringList Translations;
    // Pipes, devices, folders and links that lead nowhere or to themselves, by name.
    QList<SkippedFile> Skipped;
    // Why the folder cannot be listed; empty when it was.
    QString Error;

    bool Ok() const { return Error.isEmpty(); }
};

LanguageFolder ListLanguageFolder(const QString& folder, const QString& originalName);
