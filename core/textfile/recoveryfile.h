#pragma once

#include <QDateTime>
#include <QMap>
#include <QStringList>
#include <optional>

// The new lines a window has not saved yet, kept on disk so that a crash loses none of them:
// the lines that differ from the translation as last loaded or saved.
struct UnsavedEdits {
    QDateTime Time;
    // How many new lines there were; lines beyond the saved ones are all kept.
    int LineCount = 0;
    QMap<int, QString> Lines;

    bool IsEmpty() const { return Lines.isEmpty(); }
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
