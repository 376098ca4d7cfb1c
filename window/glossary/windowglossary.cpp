#include "windowglossary.h"

#include "pairglossary.h"
#include "translationtable.h"

namespace {

// Lines checked on one turn of the event loop: a few milliseconds with the dictionaries' stems.
constexpr int LinesPerBatch = 200;
// As long as the memory waits before it looks a line up.
constexpr int PauseBeforeMatching = 50;

} // namespace

WindowGlossary::WindowGlossary(TranslationTable& table, QObject* parent)
    : QObject(parent)
    , m_table(table)
{
    m_pass.setInterval(0);
    connect(&m_pass, &QTimer::timeout, this, &WindowGlossary::CheckNextLines);
    m_pause.setSingleShot(true);
    m_pause.setInterval(PauseBeforeMatching);
    connect(&m_pause, &QTimer::timeout, this, &WindowGlossary::FindShownTerms);
    // The table finds a changed line's problems again, ours among them; they come back here.
    connect(&m_table.NewLines(), &LineList::dataChanged, this,
        [this](const QModelIndex& first, const QModelIndex& last, const QList<int>& roles) {
            if (roles.isEmpty() || roles.contains(Qt::DisplayRole))
                CheckLines(first.row(), last.row());
        });
    connect(&m_table.NewLines(), &LineList::modelReset, this, &WindowGlossary::CheckAllLater);
    connect(&m_table.OriginalLines(), &LineList::modelReset, this, &WindowGlossary::CheckAllLater);
}

WindowGlossary::~WindowGlossary() = default;

void WindowGlossary::Await()
{
    m_awaiting = true;
}

void WindowGlossary::Begin(const GlossaryTerms& terms, const LanguagePair& languages)
{
    m_awaiting = false;
    m_terms = terms;
    m_languages = languages;
    m_glossary.reset();
    m_table.RemoveProblemsOfKind(ProblemKind::Glossary);
    CheckAllLater();
    // The terms may come after the shown line's were looked for: they are looked for again.
    if (!m_pause.isActive())
        FindShownTerms();
}

GlossaryMatcher* WindowGlossary::Matcher()
{
    if (m_terms.isEmpty())
        return nullptr;
    if (!m_glossary)
        m_glossary = std::make_unique<PairGlossary>(m_terms, m_languages);
    return &m_glossary->Matcher();
}

void WindowGlossary::Show(const QString& original)
{
    m_original = original;
    m_pause.start();
}

const QList<FoundTerm>& WindowGlossary::Shown()
{
    if (m_pause.isActive())
        FindShownTerms();
    return m_shown;
}

void WindowGlossary::FindShownTerms()
{
    m_pause.stop();
    GlossaryMatcher* matcher = Matcher();
    m_shown = matcher ? matcher->TermsIn(m_original) : QList<FoundTerm>();
    emit TermsFound();
}

std::optional<QString> WindowGlossary::TranslationToUse(const FoundTerm& term)
{
    for (const GlossaryTerm& translation : term.Translations) {
        if (translation.Kind != TermKind::Forbidden)
            return translation.Translation;
    }
    return std::nullopt;
}

void WindowGlossary::CheckAllLater()
{
    m_nextLine = 0;
    if (m_terms.isEmpty())
        m_pass.stop();
    else
        m_pass.start();
}

void WindowGlossary::CheckNextLines()
{
    const int count = m_table.NewLines().Count();
    const int last = qMin(m_nextLine + LinesPerBatch, count) - 1;
    CheckLines(m_nextLine, last);
    m_nextLine = last + 1;
    if (m_nextLine >= count)
        m_pass.stop();
}

// A value still in the original's words, or a line without one, misses nothing.
void WindowGlossary::CheckLines(int first, int last)
{
    GlossaryMatcher* matcher = Matcher();
    if (!matcher)
        return;
    for (int index = first; index <= last; ++index) {
        const LinePair pair = m_table.PairAt(index);
        m_table.SetProblemsOfKind(index, pair.New, ProblemKind::Glossary,
            pair.HasOwnValue() ? matcher->Check(pair.OriginalValue(), pair.NewValue())
                               : Problems());
    }
}
