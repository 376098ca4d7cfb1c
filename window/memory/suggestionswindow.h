#pragma once

#include "memoryunit.h"

#include <QWidget>

class QLabel;
class QListWidget;

// The memory's suggestions for the line the window shows, beside it while the translator works:
// each with its percentage and the original it was made for. Ctrl+1 to Ctrl+3 take one.
class SuggestionsWindow : public QWidget {
    Q_OBJECT
public:
    explicit SuggestionsWindow(QWidget* parent);

    void Show(const Suggestions& suggestions, const QString& memory);
    QListWidget* List() const { return m_list; }

signals:
    // A suggestion chosen by a double click or Enter, counted from 0.
    void Chosen(int index);

private:
    QListWidget* m_list;
    QLabel* m_memory;
};
