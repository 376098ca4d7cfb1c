#include "suggestionswindow.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

SuggestionsWindow::SuggestionsWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool)
    , m_list(new QListWidget(this))
    , m_memory(new QLabel(this))
{
    setWindowTitle(tr("Suggestions"));
    setAccessibleName(tr("Suggestions"));
    m_list->setWordWrap(true);
    m_list->setAlternatingRowColors(true);
    m_memory->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addWidget(m_memory);
    resize(520, 220);
    connect(m_list, &QListWidget::itemActivated, this,
        [this](QListWidgetItem* item) { emit Chosen(m_list->row(item)); });
}

void SuggestionsWindow::Show(const Suggestions& suggestions, const QString& memory)
{
    m_list->clear();
    for (qsizetype i = 0; i < suggestions.size(); ++i) {
        const Suggestion& suggestion = suggestions.at(i);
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
    if (suggestions.isEmpty())
        m_list->addItem(tr("No suggestions for this line."));
    m_memory->setText(tr("Memory: %1").arg(memory));
}
