#pragma once

#include "dictionaryfiles.h"
#include "entrychecks.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QThread>
#include <atomic>
#include <memory>

class Dictionary;

// One value to check: the whole line as it was when the check began, where its value starts,
// and the original line with where its value starts, whose words are no misspellings. Whole
// lines, which the table shares, so that a file's jobs copy no text.
struct SpellingJob {
    int Index = 0;
    QString Line;
    int ValueStart = 0;
    QString OriginalLine;
    int OriginalStart = 0;
};

struct SpellingResult {
    int Index = 0;
    QString Line;
    Problems Found;
};

// The dictionary of `files` with the user's personal words, loaded once and shared by every
// check of that language from then on; null when it cannot be read.
std::shared_ptr<Dictionary> SharedDictionary(const DictionaryFiles& files);

// Loads a dictionary and checks many values in a thread of its own, so the window never waits:
// a dictionary takes a moment to load, a large file a second to check. Results arrive on the
// thread that started the run, a batch at a time.
class BackgroundSpelling : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~BackgroundSpelling() override;

    // Stops the run before; `ignored` words count as known.
    void Start(const DictionaryFiles& files, QList<SpellingJob> jobs, QSet<QString> ignored);
    // Nothing more of the current run arrives; its thread ends on its own.
    void Stop();

signals:
    // Null when the dictionary could not be read.
    void DictionaryReady(std::shared_ptr<Dictionary> dictionary);
    void Checked(const QList<SpellingResult>& results);
    void Finished();

private:
    QPointer<QThread> m_thread;
    std::shared_ptr<std::atomic_bool> m_stopped;
};
