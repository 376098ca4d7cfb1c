#include "listbox.h"

#include "form.h"
#include "shortlinedelegate.h"

#include <QContextMenuEvent>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>

ListBox::ListBox(Form& form, const QString& name, QAbstractItemModel& lines)
    : Control(&form, new QListView(&form), name)
    , m_form(form)
    , m_lines(lines)
{
    Widget()->setItemDelegate(new ShortLineDelegate(Widget()));
    Widget()->setUniformItemSizes(true);
    Widget()->setSelectionMode(QAbstractItemView::SingleSelection);
    Widget()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Before the view's own: the view moves its current row while rows go.
    connect(
        &lines, &QAbstractItemModel::rowsAboutToBeRemoved, this, &ListBox::RowsAboutToBeRemoved);
    Widget()->setModel(&lines);
    Widget()->viewport()->installEventFilter(this);
    form.Focus().Track(Widget());

    connect(&lines, &QAbstractItemModel::modelReset, this, &ListBox::ModelReset);
    connect(&lines, &QAbstractItemModel::rowsRemoved, this, &ListBox::ShowSelection);
    connect(Widget()->selectionModel(), &QItemSelectionModel::currentChanged, this,
        &ListBox::UserMovedCurrent);
    // A move changes the view's selection just before its current row, which UserMovedCurrent
    // takes up; only a selection the user cleared (Ctrl+click, Ctrl+Space) is put back here.
    connect(Widget()->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!m_showingSelection && !Widget()->selectionModel()->hasSelection())
            ShowSelection();
    });
    connect(Widget(), &QListView::pressed, this, &ListBox::UserPressed);
}

QListView* ListBox::Widget() const
{
    return static_cast<QListView*>(Control::Widget());
}

qint16 ListBox::Count() const
{
    return static_cast<qint16>(m_lines.rowCount());
}

QString ListBox::Line(int index) const
{
    return m_lines.index(index, 0).data().toString();
}

qint16 ListBox::Selected() const
{
    return m_selected;
}

// Any index from -1 to Count() - 1; anything else is refused and changes nothing.
bool ListBox::SetSelected(int index)
{
    if (index < -1 || index >= Count())
        return false;
    if (index == m_selected)
        return true;
    m_selected = static_cast<qint16>(index);
    ShowSelection();
    emit Click();
    return true;
}

void ListBox::ModelReset()
{
    m_selected = -1;
    ShowSelection();
}

// The selected line keeps its selection as lines before it go; when it goes itself, no line is
// selected. The view's own move of its current row meanwhile is no choice of the user's.
void ListBox::RowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid() || m_selected < first)
        return;
    m_selected = m_selected > last ? static_cast<qint16>(m_selected - (last - first + 1)) : -1;
    m_showingSelection = true;
}

void ListBox::AddMenuCommand(QAction* command)
{
    Widget()->setContextMenuPolicy(Qt::ActionsContextMenu);
    Widget()->addAction(command);
}

void ListBox::TakeFocus()
{
    if (!Widget()->isEnabled())
        m_form.Focus().LetGo();
    m_form.Focus().Focus(Widget());
}

void ListBox::ClickLine(int index)
{
    if (SetSelected(index))
        emit Click();
}

void ListBox::ShowMenu(const QPoint& at)
{
    auto* menu = new QMenu(Widget());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addActions(Widget()->actions());
    menu->popup(at);
}

void ListBox::SetLineDelegate(ShortLineDelegate* delegate)
{
    Widget()->setItemDelegate(delegate);
    QPalette palette = Widget()->palette();
    palette.setColor(
        QPalette::Disabled, QPalette::Text, palette.color(QPalette::Active, QPalette::Text));
    Widget()->setPalette(palette);
}

// The view's current row and highlight always show the list's selection: the view's own ways to
// clear or toggle it (Ctrl+click, Ctrl+Space, Ctrl+arrows) are undone.
void ListBox::ShowSelection()
{
    // Clearing the flag at the end also ends a removal of rows.
    m_showingSelection = true;
    QItemSelectionModel* selection = Widget()->selectionModel();
    const QModelIndex index = m_lines.index(m_selected, 0);
    if (index.isValid()) {
        const bool moved = selection->currentIndex() != index;
        selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        // A shown view scrolls to a new current row itself.
        if (!moved || !Widget()->isVisible() || !Widget()->hasAutoScroll())
            Widget()->scrollTo(index);
    } else {
        selection->clear();
    }
    m_showingSelection = false;
}

void ListBox::UserMovedCurrent(const QModelIndex& current)
{
    if (m_showingSelection)
        return;
    if (!current.isValid() || current.row() == m_selected) {
        ShowSelection();
        return;
    }
    m_selected = static_cast<qint16>(current.row());
    ShowSelection();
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
    if (watched != Widget()->viewport())
        return false;
    // Seen here before the view's own handling, which a disabled view skips.
    if (event->type() == QEvent::ContextMenu) {
        const auto* menu = static_cast<QContextMenuEvent*>(event);
        emit MenuRequested(Widget()->indexAt(menu->pos()).row(), menu->globalPos());
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Only the left button selects, and only on a line.
        if (mouse->button() != Qt::LeftButton
            || !Widget()->indexAt(mouse->position().toPoint()).isValid())
            return true;
        m_pressing = true;
    } else if (event->type() == QEvent::MouseButtonRelease) {
        m_pressing = false;
    }
    return false;
}
