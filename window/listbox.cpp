#include "listbox.h"

#include "form.h"
#include "linelist.h"

#include <QListView>
#include <QMouseEvent>

ListBox::ListBox(Form& form, const QString& name, LineList& lines)
    : QObject(&form)
    , m_lines(lines)
    , m_view(new QListView(&form))
{
    setObjectName(name);
    m_view->setObjectName(name);
    m_view->setUniformItemSizes(true);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setModel(&lines);
    m_view->viewport()->installEventFilter(this);
    form.Focus().Track(m_view);

    connect(&lines, &LineList::SelectionChanged, this, &ListBox::ShowSelection);
    connect(&lines, &LineList::modelReset, this, &ListBox::ShowSelection);
    connect(m_view->selectionModel(), &QItemSelectionModel::currentChanged, this,
        &ListBox::UserMovedCurrent);
    // A move changes the view's selection just before its current row, which UserMovedCurrent
    // takes up; only a selection the user cleared (Ctrl+click, Ctrl+Space) is put back here.
    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!m_showingSelection && !m_view->selectionModel()->hasSelection())
            ShowSelection();
    });
    connect(m_view, &QListView::pressed, this, &ListBox::UserPressed);
}

qint16 ListBox::Count() const
{
    return m_lines.Count();
}

QString ListBox::Line(int index) const
{
    return m_lines.Line(index);
}

qint16 ListBox::Selected() const
{
    return m_lines.Selection();
}

bool ListBox::SetSelected(int index)
{
    const qint16 previous = m_lines.Selection();
    if (!m_lines.SetSelection(index))
        return false;
    if (index != previous)
        emit Click();
    return true;
}

bool ListBox::Enabled() const
{
    return m_view->isEnabled();
}

void ListBox::SetEnabled(bool enabled)
{
    m_view->setEnabled(enabled);
}

void ListBox::AddMenuCommand(QAction* command)
{
    m_view->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_view->addAction(command);
}

// The view's current row and highlight always show the list's selection: the view's own ways to
// clear or toggle it (Ctrl+click, Ctrl+Space, Ctrl+arrows) are undone.
void ListBox::ShowSelection()
{
    m_showingSelection = true;
    QItemSelectionModel* selection = m_view->selectionModel();
    const QModelIndex index = m_lines.index(m_lines.Selection());
    if (index.isValid()) {
        selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        m_view->scrollTo(index);
    } else {
        selection->clear();
    }
    m_showingSelection = false;
}

void ListBox::UserMovedCurrent(const QModelIndex& current)
{
    if (m_showingSelection)
        return;
    if (!current.isValid() || current.row() == m_lines.Selection()) {
        ShowSelection();
        return;
    }
    m_lines.SetSelection(current.row());
    // A mouse press runs Click once when it is done, whether or not it moved the selection.
    if (!m_pressing)
        emit Click();
}

void ListBox::UserPressed()
{
    m_pressing = false;
    emit Click();
}

bool ListBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_view->viewport())
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Only the left button selects, and only on a line.
        if (mouse->button() != Qt::LeftButton
            || !m_view->indexAt(mouse->position().toPoint()).isValid())
            return true;
        m_pressing = true;
    } else if (event->type() == QEvent::MouseButtonRelease) {
        m_pressing = false;
    }
    return false;
}
