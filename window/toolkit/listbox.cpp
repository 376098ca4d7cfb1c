#include "listbox.h"

#include "form.h"
#include "linelist.h"
#include "shortlinedelegate.h"

#include <QContextMenuEvent>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>

ListBox::ListBox(Form& form, const QString& name, LineList& lines)
    : Control(&form, new QListView(&form), name)
    , m_form(form)
    , m_lines(lines)
{
    Widget()->setItemDelegate(new ShortLineDelegate(Widget()));
    Widget()->setUniformItemSizes(true);
    Widget()->setSelectionMode(QAbstractItemView::SingleSelection);
    Widget()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Widget()->setModel(&lines);
    Widget()->viewport()->installEventFilter(this);
    form.Focus().Track(Widget());

    connect(&lines, &LineList::SelectionChanged, this, &ListBox::ShowSelection);
    connect(&lines, &LineList::modelReset, this, &ListBox::ShowSelection);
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
    return m_lines.Count();
}

const QStringList& ListBox::Lines() const
{
    return m_lines.Lines();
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

void ListBox::Clear()
{
    m_lines.Clear();
}

bool ListBox::Append(const QString& text)
{
    return m_lines.Append(text);
}

bool ListBox::Assign(const QStringList& lines)
{
    return m_lines.Assign(lines);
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
    if (m_lines.SetSelection(index))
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
    m_showingSelection = true;
    QItemSelectionModel* selection = Widget()->selectionModel();
    const QModelIndex index = m_lines.index(m_lines.Selection());
    if (index.isValid()) {
        selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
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
