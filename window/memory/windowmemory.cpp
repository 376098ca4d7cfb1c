#include "windowmemory.h"

// Lives on the memory's thread with a connection of its own.
class MemoryWorker : public QObject {
public:
    explicit MemoryWorker(std::shared_ptr<std::atomic<quint64>> latest)
        : m_latest(std::move(latest))
    {
    }

    void Open(const MemoryLocation& location)
    {
        m_memory = std::make_unique<TranslationMemory>();
        if (const TranslationMemory::OpenFailure failed = m_memory->Open(location))
            m_memory.reset();
    }

    // A request overtaken by a newer one is dropped unread.
    std::optional<Suggestions> Look(quint64 request, const QString& text, const LanguagePair& pair)
    {
        if (request != m_latest->load())
            return std::nullopt;
        return m_memory ? m_memory->Lookup(text, pair) : Suggestions();
    }

    void Add(const QList<MemoryUnit>& units)
    {
        if (m_memory)
            m_memory->Add(units);
    }

private:
    std::shared_ptr<std::atomic<quint64>> m_latest;
    std::unique_ptr<TranslationMemory> m_memory;
};

WindowMemory::WindowMemory(QObject* parent)
    : QObject(parent)
    , m_latest(std::make_shared<std::atomic<quint64>>(0))
{
    m_worker = new MemoryWorker(m_latest);
    m_worker->moveToThread(&m_thread);
    // Deleted on its own thread, where its connection was made.
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start();
    Reopen();
}

WindowMemory::~WindowMemory()
{
    m_thread.quit();
    m_thread.wait();
}

void WindowMemory::Reopen()
{
    m_memory.reset();
    const MemoryLocation location = ParseMemoryLocation(ChosenMemoryLocation());
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker, location] { worker->Open(location); }, Qt::QueuedConnection);
}

void WindowMemory::SetPair(const QString& pair, const LanguagePair& languages)
{
    m_pair = pair;
    m_languages = languages;
}

void WindowMemory::LookUp(const QString& text)
{
    // Until they come, nothing is offered: the last line's suggestions are not this one's.
    if (!m_found.isEmpty()) {
        m_found.clear();
        emit SuggestionsFound();
    }
    const quint64 request = ++*m_latest;
    const LanguagePair languages = m_languages;
    QMetaObject::invokeMethod(
        m_worker,
        [this, worker = m_worker, request, text, languages] {
            if (const std::optional<Suggestions> found = worker->Look(request, text, languages)) {
                QMetaObject::invokeMethod(
                    this, [this, request, found] { Delivered(request, *found); },
                    Qt::QueuedConnection);
            }
        },
        Qt::QueuedConnection);
}

void WindowMemory::Delivered(quint64 request, const Suggestions& found)
{
    // Nothing found where nothing is shown changes nothing: moving through lines the memory
    // does not know costs no repaint.
    if (request != m_latest->load() || (found.isEmpty() && m_found.isEmpty()))
        return;
    m_found = found;
    emit SuggestionsFound();
}

void WindowMemory::Remember(const QList<MemoryUnit>& units)
{
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker, units] { worker->Add(units); }, Qt::QueuedConnection);
}

TranslationMemory* WindowMemory::Open(QString& failure)
{
    if (!m_memory) {
        auto memory = std::make_unique<TranslationMemory>();
        if (const TranslationMemory::OpenFailure failed
            = memory->Open(ParseMemoryLocation(ChosenMemoryLocation()))) {
            failure = *failed;
            return nullptr;
        }
        m_memory = std::move(memory);
    }
    return m_memory.get();
}
