#include "windowmemory.h"

#include "glossary.h"

#include <utility>

namespace {

// Key repeat comes every 30 to 40 ms: a line held for less is passed over, not looked up.
constexpr int PauseBeforeLookup = 50;

} // namespace

// Lives on the memory's thread with a connection of its own.
class MemoryWorker : public QObject {
public:
    // Opened at the first lookup or addition, on this thread: the window's start and the first
    // paint of a Load do not share the machine with the database.
    void Use(const MemoryLocation& location)
    {
        m_location = location;
        m_memory.reset();
        m_opened = false;
    }

    explicit MemoryWorker(std::shared_ptr<std::atomic<quint64>> latest)
        : m_latest(std::move(latest))
    {
    }

    // A request overtaken by a newer one is dropped unread.
    std::optional<Suggestions> Look(quint64 request, const QString& text, const LanguagePair& pair)
    {
        if (request != m_latest->load())
            return std::nullopt;
        TranslationMemory* memory = Memory();
        return memory ? memory->Lookup(text, pair) : Suggestions();
    }

    // The pair's marks, and the terms of its languages: none for a translation of no known
    // language, as `check --glossary` holds it to none.
    std::pair<QSet<QPair<QString, QString>>, GlossaryTerms> ReadPair(
        const QString& pair, const LanguagePair& languages)
    {
        TranslationMemory* memory = Memory();
        if (!memory)
            return {};
        return { memory->SameOnPurpose(pair),
            languages.Target.isEmpty() ? GlossaryTerms() : Glossary(*memory).Terms(languages) };
    }

    void Add(const QList<MemoryUnit>& units)
    {
        if (TranslationMemory* memory = Memory())
            memory->Add(units);
    }

private:
    TranslationMemory* Memory()
    {
        if (!m_opened) {
            m_opened = true;
            auto memory = std::make_unique<TranslationMemory>();
            if (!memory->Open(m_location))
                m_memory = std::move(memory);
        }
        return m_memory.get();
    }

    MemoryLocation m_location;
    bool m_opened = false;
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
    m_pause.setSingleShot(true);
    m_pause.setInterval(PauseBeforeLookup);
    connect(&m_pause, &QTimer::timeout, this, &WindowMemory::Ask);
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
        m_worker, [worker = m_worker, location] { worker->Use(location); }, Qt::QueuedConnection);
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
    // A request still queued for the line before is overtaken now, not when the pause ends.
    ++*m_latest;
    m_asked = text;
    m_lookUpAsked = true;
    m_pause.start();
}

void WindowMemory::Ask()
{
    SendPairRead();
    if (!std::exchange(m_lookUpAsked, false))
        return;
    const quint64 request = ++*m_latest;
    const QString text = m_asked;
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

void WindowMemory::ReadPair()
{
    m_pairUnread = true;
    QTimer::singleShot(PauseBeforeLookup, this, &WindowMemory::SendPairRead);
}

void WindowMemory::SendPairRead()
{
    if (!std::exchange(m_pairUnread, false))
        return;
    QMetaObject::invokeMethod(
        m_worker,
        [this, worker = m_worker, pair = m_pair, languages = m_languages] {
            const auto [marks, terms] = worker->ReadPair(pair, languages);
            QMetaObject::invokeMethod(
                this,
                [this, pair, languages, marks = marks, terms = terms] {
                    // A pair loaded since, or languages picked since, read anew.
                    if (pair == m_pair && languages.Source == m_languages.Source
                        && languages.Target == m_languages.Target)
                        emit PairRead(marks, terms);
                },
                Qt::QueuedConnection);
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
    SendPairRead();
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
