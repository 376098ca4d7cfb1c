#pragma once

#include "filestamp.h"

#include <QDateTime>
#include <QMap>
#include <QStringList>
#include <optional>

// A line a window has not saved yet, found again by the section and key it holds, so that it goes
// back to its key however the file's lines moved since.
struct UnsavedValue {
    QString Section;
    // Empty for a line without a key, which is found again by its text as saved.
    QString Key;
    // Which line of that key in its section it is, 0 for the first: repeated keys go in order.
    int Occurrence = 0;
    // The line as last loaded or saved, and as edited.
    QString Saved;
    QString Edited;

    bool operator==(const UnsavedValue& other) const;
};

// The new lines a window has not saved yet, kept on disk so that a crash loses none of them:
// the lines that differ from the translation as last loaded or saved, by index or by key, with
// both files as they were read.
struct UnsavedEdits {
    QDateTime Time;
    // How many new lines there were; lines beyond the saved ones are all kept.
    int LineCount = 0;
    QMap<int, QString> Lines;
    FileStamp Original;
    FileStamp Translation;
    QList<UnsavedValue> Values;

    bool IsEmpty() const { return Lines.isEmpty() && Values.isEmpty(); }
};

UnsavedEdits EditsBetween(const QStringList& saved, const QStringList& edited);
// `saved` with the edits put back.
QStringList WithEdits(const QStringList& saved, const UnsavedEdits& edits);
// How many of the lines the edits change.
int ChangedLineCount(const QStringList& saved, const UnsavedEdits& edits);

// Where the unsaved edits of one pair live: the user's data folder, one file a pair.
QString RecoveryPath(const QString& originalPath, const QString& translationPath);
// Replaces the recovery file atomically; an error for the user, empty when written.
QString WriteRecovery(const QString& recoveryPath, const UnsavedEdits& edits);
std::optional<UnsavedEdits> ReadRecovery(const QString& recoveryPath);
void RemoveRecovery(const QString& recoveryPath);
