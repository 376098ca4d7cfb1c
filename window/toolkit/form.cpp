#include "form.h"

#include "twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QScreen>

namespace {
// Title bar and frame of the window as designed, used until the window system tells the real ones.
constexpr int DesignFrameTopTwips = 345;
constexpr int DesignFrameBottomTwips = 30;
constexpr int DesignFrameSideTwips = 45;
} // namespace

Form::Form(QWidget* parent)
    : QWidget(parent,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint)
{
    setAcceptDrops(true);
}

// Only one local file is taken: a drop names the file to open, nothing else.
static QString DroppedFile(const QMimeData* data)
{
    const QList<QUrl> urls = data ? data->urls() : QList<QUrl>();
    return urls.size() == 1 && urls.first().isLocalFile() ? urls.first().toLocalFile() : QString();
}

void Form::dragEnterEvent(QDragEnterEvent* event)
{
    if (!DroppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void Form::dropEvent(QDropEvent* event)
{
    const QString path = DroppedFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    emit FileDropped(path);
}

void Form::SetClientWidth(int twips)
{
    setFixedWidth(Twips::ToPixelsX(*this, twips));
}

void Form::SetHeight(int twips)
{
    m_heightTwips = twips;
    ApplyHeight();
}

void Form::SetTabOrder(const QList<QWidget*>& controls)
{
    m_tabOrder = controls;
    for (qsizetype i = 1; i < controls.size(); ++i)
        setTabOrder(controls.at(i - 1), controls.at(i));
}

void Form::CloseNow()
{
    m_closingNow = true;
    close();
}

QAction* Form::AddCommand(const QString& text, const QKeySequence& shortcut)
{
    return AddCommand(text, shortcut, this);
}

QAction* Form::AddCommand(const QString& text, const QKeySequence& shortcut, QWidget* control)
{
    auto* command = new QAction(text, control);
    command->setShortcut(shortcut);
    command->setShortcutContext(control == this ? Qt::WindowShortcut : Qt::WidgetShortcut);
    control->addAction(command);
    m_commands.append(command);
    return command;
}

bool Form::IsCommandKey(const QKeyEvent& key) const
{
    const QKeySequence pressed(key.keyCombination());
    for (const QAction* command : m_commands) {
        if (command->isEnabled() && command->shortcut() == pressed)
            return true;
    }
    return false;
}

void Form::setVisible(bool visible)
{
    if (visible && !m_loaded) {
        m_loaded = true;
        emit Load();
        CentreOnScreen();
        QWidget::setVisible(true);
        for (QWidget* control : m_tabOrder) {
            if (control->isEnabled() && control->isVisibleTo(this)
                && (control->focusPolicy() & Qt::TabFocus)) {
                m_focus.Focus(control);
                break;
            }
        }
        return;
    }
    QWidget::setVisible(visible);
}

bool Form::event(QEvent* event)
{
    // The window manager tells the frame only after the window is mapped, and a busy program may
    // learn it only after a resize; the outer height is then set again with the real frame.
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::Move || event->type() == QEvent::Show
        || event->type() == QEvent::Resize)
        ApplyHeight();
    return handled;
}

void Form::closeEvent(QCloseEvent* event)
{
    bool cancel = false;
    if (!m_closingNow)
        emit QueryClose(cancel);
    event->setAccepted(!cancel);
}

int Form::FrameHeight() const
{
    const int frame = frameGeometry().height() - height();
    if (isVisible() && frame > 0)
        return frame;
    return Twips::ToPixelsY(*this, DesignFrameTopTwips + DesignFrameBottomTwips);
}

void Form::ApplyHeight()
{
    if (m_heightTwips > 0)
        setFixedHeight(Twips::ToPixelsY(*this, m_heightTwips) - FrameHeight());
}

// Before the first show the frame is not known yet: the design's frame stands in for it.
void Form::CentreOnScreen()
{
    const QSize outer(
        width() + 2 * Twips::ToPixelsX(*this, DesignFrameSideTwips), height() + FrameHeight());
    QRect placed({}, outer);
    placed.moveCenter(screen()->availableGeometry().center());
    move(placed.topLeft());
}
