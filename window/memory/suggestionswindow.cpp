/*
 * A tool window that lists the memory's suggestions above the glossary terms of the shown line.
 * Show and ShowTerms rebuild their lists on each call and add a placeholder row when given
 * nothing. Show also records how many rows are real suggestions, so activating or deleting the
 * placeholder emits nothing. The owner acts on the Chosen, TermChosen and DeleteAsked signals and
 * pushes deletions onto m_deletions. The event filter on both lists lets Ctrl+Z undo those
 * deletions.
 */
#include "suggestionswindow.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

QString DescribeTranslation(const GlossaryTerm& translation)
{
    // A forbidden term is quoted after "not", a kept term is marked as it is, and a preferred term
    // shows as it stands.
    switch (translation.Kind) {
    case TermKind::Forbidden:
        return SuggestionsWindow::tr("not %1").arg(Quoted(translation.Translation));
    case TermKind::Keep:
        return SuggestionsWindow::tr("%1 (as it is)").arg(translation.Translation);
    case TermKind::Preferred:
        break;
    }
    return translation.Translation;
}

// The keys take the first three terms.
constexpr int TermsWithKeys = 3;

// A term's translations in the glossary's order, and their notes on a line of their own.
QString DescribeTerm(int index, const FoundTerm& term)
{
    QStringList translations;
    QStringList notes;
    for (const GlossaryTerm& translation : term.Translations) {
        translations.append(DescribeTranslation(translation));
        if (!translation.Note.isEmpty())
            notes.append(translation.Note);
    }
    // "Ctrl+Shift+1" is twelve characters long, so terms past the third get twelve spaces instead
    // and their text lines up with the keyed ones; the notes line below is indented by the same
    // twelve spaces.
    const QString key = index < TermsWithKeys
        ? SuggestionsWindow::tr("Ctrl+Shift+%1").arg(index + 1)
        : QString(12, u' ');
    QString text = SuggestionsWindow::tr("%1   %2 \u2192 %3")
                       .arg(key, term.Term, translations.join(QStringLiteral("; ")));
    if (!notes.isEmpty())
        text += QStringLiteral("\n            ") + notes.join(QStringLiteral("; "));
    return text;
}

} // namespace

SuggestionsWindow::SuggestionsWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool)
    , m_list(new QListWidget(this))
    , m_memory(new QLabel(this))
    , m_terms(new QListWidget(this))
{
    setWindowTitle(tr("Suggestions"));
    setAccessibleName(tr("Suggestions"));
    for (QListWidget* list : { m_list, m_terms }) {
        list->setWordWrap(true);
        list->setAlternatingRowColors(true);
    }
    m_terms->setAccessibleName(tr("Glossary terms"));
    m_memory->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 3);
    layout->addWidget(m_memory);
    layout->addWidget(new QLabel(tr("Glossary:"), this));
    layout->addWidget(m_terms, 2);
    resize(520, 340);
    connect(m_list, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        // Rows at or past the count are the placeholder, which is not a suggestion.
        if (m_list->row(item) < m_suggestionCount)
            emit Chosen(m_list->row(item));
    });
    connect(m_terms, &QListWidget::itemActivated, this,
        [this](QListWidgetItem* item) { emit TermChosen(m_terms->row(item)); });

    auto* deleteSuggestion = new QAction(tr("Delete this suggestion"), m_list);
    deleteSuggestion->setShortcut(QKeySequence::Delete);
    // With this context, Delete acts only while the suggestion list has focus.
    deleteSuggestion->setShortcutContext(Qt::WidgetShortcut);
    m_list->addAction(deleteSuggestion);
    m_list->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(deleteSuggestion, &QAction::triggered, this, &SuggestionsWindow::AskDelete);
    // Both lists are filtered, so Ctrl+Z undoes a deletion whichever list has focus.
    for (QListWidget* list : { m_list, m_terms })
        list->installEventFilter(this);
}

// The stack clears itself as it is destroyed, with the main window half gone: it must tell the
// main window nothing then.
SuggestionsWindow::~SuggestionsWindow()
{
    m_deletions.disconnect();
}

void SuggestionsWindow::Show(const Suggestions& suggestions, const QString& memory)
{
    m_list->clear();
    for (qsizetype i = 0; i < suggestions.size(); ++i) {
        const Suggestion& suggestion = suggestions.at(i);
        // For example, the first suggestion at 85% reads "Ctrl+1   85%   " and then its
        // translation, with its original on the indented line below.
        auto* item
            = new QListWidgetItem(tr("Ctrl+%1   %2%   %3\n            %4")
                                      .arg(i + 1)
                                      .arg(suggestion.Percent)
                                      .arg(suggestion.Unit.Translation, suggestion.Unit.Original));
        item->setToolTip(tr("%1 \u2192 %2, key %3 in %4")
                             .arg(suggestion.Unit.SourceLanguage, suggestion.Unit.TargetLanguage,
                                 suggestion.Unit.Key, suggestion.Unit.File));
        m_list->addItem(item);
    }
    // This is taken before the placeholder is added, so that row is never counted.
    m_suggestionCount = suggestions.size();
    if (suggestions.isEmpty())
        m_list->addItem(tr("No suggestions for this line."));
    m_memory->setText(tr("Memory: %1").arg(memory));
}

void SuggestionsWindow::ShowTerms(const QList<FoundTerm>& terms)
{
    m_terms->clear();
    for (qsizetype i = 0; i < terms.size(); ++i)
        m_terms->addItem(DescribeTerm(int(i), terms.at(i)));
    if (terms.isEmpty())
        m_terms->addItem(tr("No glossary terms in this line."));
}

// What was deleted stays deleted once the window is closed.
void SuggestionsWindow::hideEvent(QHideEvent* event)
{
    m_deletions.clear();
    QWidget::hideEvent(event);
}

// A tool window shares its main window's shortcuts, and the main window's Ctrl+Z undoes lines:
// here the key is claimed before shortcuts are looked for, and undoes a deletion.
bool SuggestionsWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // Any key other than Undo passes on unchanged.
    if (!key->matches(QKeySequence::Undo))
        return QWidget::eventFilter(watched, event);
    // Accepting the ShortcutOverride stops Qt from running a shortcut, so the same key comes back
    // as a KeyPress; undoing only then makes one press undo exactly once.
    key->accept();
    if (event->type() == QEvent::KeyPress)
        m_deletions.undo();
    return true;
}

void SuggestionsWindow::AskDelete()
{
    // currentRow is -1 when no row is current; that and the placeholder row ask for nothing.
    const int row = m_list->currentRow();
    if (row >= 0 && row < m_suggestionCount)
        emit DeleteAsked(row);
}
