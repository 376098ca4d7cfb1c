#pragma once

#include "glossarycheck.h"
#include "memoryunit.h"

#include <QUndoStack>
#include <QWidget>

class QLabel;
class QListWidget;

// The memory's suggestions for the line the window shows, beside it while the translator works:
// each with its percentage and the original it was made for; under them the glossary's terms
// of the line's original with their translations. Ctrl+1 to Ctrl+3 take a suggestion,
// Ctrl+Shift+1 to Ctrl+Shift+3 a term. Delete removes the selected suggestion from the memory,
// Ctrl+Z puts it back while the window stays open.
class SuggestionsWindow : public QWidget {
    Q_OBJECT
public:
    explicit SuggestionsWindow(QWidget* parent);
    ~SuggestionsWindow() override;

    void Show(const Suggestions& suggestions, const QString& memory);
    void ShowTerms(const QList<FoundTerm>& terms);
    QListWidget* List() const { return m_list; }
    QListWidget* TermList() const { return m_terms; }
    // The suggestions deleted while the window is open, to undo.
    QUndoStack& Deletions() { return m_deletions; }

signals:
    // A suggestion chosen by a double click or Enter, counted from 0.
    void Chosen(int index);
    void TermChosen(int index);
    // Delete on a suggestion, counted from 0.
    void DeleteAsked(int index);

protected:
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AskDelete();

    QListWidget* m_list;
    QLabel* m_memory;
    QListWidget* m_terms;
    QUndoStack m_deletions;
    qsizetype m_suggestionCount = 0;
};
