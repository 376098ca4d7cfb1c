#include "backgroundspelling.h"

#include "dictionary.h"
#include "personalwords.h"
#include "unknownwords.h"

#include <QCoreApplication>
#include <QHash>
#include <QMutex>
#include <QThread>

namespace {

// Enough lines for the list to fill in visibly, few enough batches not to flood the window.
constexpr int BatchSize = 512;

} // namespace

std::shared_ptr<Dictionary> SharedDictionary(const DictionaryFiles& files)
{
    static QMutex mutex;
    static QHash<QString, std::shared_ptr<Dictionary>> loaded;
    const QMutexLocker lock(&mutex);
    const QString key = files.Affixes + u'\n' + files.Words;
    if (const auto kept = loaded.constFind(key); kept != loaded.constEnd())
        return *kept;
    auto dictionary = std::make_shared<Dictionary>(files);
    if (!dictionary->IsLoaded())
        return nullptr;
    const QStringList personal = ReadWordList(PersonalWordsPath(files.Code));
    for (const QString& word : personal)
        dictionary->AddWord(word);
    loaded.insert(key, dictionary);
    return dictionary;
}

// The last run may still be loading a dictionary: the program waits for it only when it ends.
BackgroundSpelling::~BackgroundSpelling()
{
    Stop();
    if (m_thread)
        m_thread->wait();
}

namespace {

// Runs `step` on the starting object's thread, unless the object is gone or the run stopped.
template <typename Step>
void Post(const QPointer<BackgroundSpelling>& receiver,
    const std::shared_ptr<std::atomic_bool>& stopped, Step step)
{
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [receiver, stopped, step = std::move(step)]() {
            if (receiver && !*stopped)
                step(*receiver);
        },
        Qt::QueuedConnection);
}

} // namespace

void BackgroundSpelling::Start(
    const DictionaryFiles& files, QList<SpellingJob> jobs, QSet<QString> ignored)
{
    Stop();
    auto stopped = std::make_shared<std::atomic_bool>(false);
    m_stopped = stopped;
    const QPointer<BackgroundSpelling> receiver(this);
    m_thread = QThread::create(
        [receiver, stopped, files, jobs = std::move(jobs), ignored = std::move(ignored)]() mutable {
            const std::shared_ptr<Dictionary> dictionary = SharedDictionary(files);
            Post(receiver, stopped,
                [dictionary](BackgroundSpelling& self) { emit self.DictionaryReady(dictionary); });
            QList<SpellingResult> batch;
            for (qsizetype i = 0; dictionary && i < jobs.size() && !*stopped; ++i) {
                const SpellingJob& job = jobs.at(i);
                batch.append({ job.Index, job.Line,
                    SpellingProblems(*dictionary, QStringView(job.Line).mid(job.ValueStart),
                        ignored, QStringView(job.OriginalLine).mid(job.OriginalStart)) });
                if (batch.size() == BatchSize || i + 1 == jobs.size()) {
                    Post(receiver, stopped,
                        [results = std::exchange(batch, {})](
                            BackgroundSpelling& self) { emit self.Checked(results); });
                }
            }
            // The run's lines are let go before it says it is done: a Load right after it
            // would otherwise free the same lines on the window's thread at the same time.
            jobs = {};
            ignored = {};
            Post(receiver, stopped, [](BackgroundSpelling& self) { emit self.Finished(); });
        });
    connect(m_thread, &QThread::finished, m_thread, &QObject::deleteLater);
    m_thread->start(QThread::LowPriority);
}

void BackgroundSpelling::Stop()
{
    if (m_stopped)
        *m_stopped = true;
}
