/*
 * Builds a non-modal find dialog. Its Find next and Find previous buttons, F3 and Shift+F3 all
 * emit FindRequested with a direction and leave the search to whoever listens. Query reads the
 * text and options when asked, and SayNotFound shows or clears the result line. PlaceBeside moves
 * the dialog next to a given window.
 */
#include "finddialog.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

FindDialog::FindDialog(QWidget* parent)
    : QDialog(parent)
    , m_text(new QLineEdit(this))
    , m_matchCase(new QCheckBox(tr("Match &case"), this))
    , m_wholeWords(new QCheckBox(tr("&Whole words"), this))
    , m_result(new QLabel(this))
    , m_next(new QPushButton(tr("Find &next"), this))
{
    setWindowTitle(tr("Find"));
    setModal(false);
    auto* previous = new QPushButton(tr("Find &previous"), this);
    auto* close = new QPushButton(tr("Close"), this);
    // As the default button, Find next is what Enter in the text field presses.
    m_next->setDefault(true);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(m_next, QDialogButtonBox::ActionRole);
    buttons->addButton(previous, QDialogButtonBox::ActionRole);
    buttons->addButton(close, QDialogButtonBox::RejectRole);

    auto* form = new QFormLayout;
    form->addRow(tr("Find &what:"), m_text);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_matchCase);
    layout->addWidget(m_wholeWords);
    layout->addWidget(m_result);
    layout->addWidget(buttons);

    // F3 and Shift+F3 search from here as they do from the window.
    auto* again = new QAction(this);
    again->setShortcut(QKeySequence(Qt::Key_F3));
    auto* back = new QAction(this);
    back->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3));
    // The actions belong to the dialog so their shortcuts fire while it has the focus.
    addActions({ again, back });
    connect(again, &QAction::triggered, this, [this] { emit FindRequested(true); });
    connect(back, &QAction::triggered, this, [this] { emit FindRequested(false); });
    connect(m_next, &QPushButton::clicked, this, [this] { emit FindRequested(true); });
    connect(previous, &QPushButton::clicked, this, [this] { emit FindRequested(false); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

FindQuery FindDialog::Query() const
{
    return { m_text->text(), m_matchCase->isChecked(), m_wholeWords->isChecked() };
}

void FindDialog::SayNotFound(bool notFound)
{
    m_result->setText(notFound ? tr("Not found.") : QString());
}

void FindDialog::PlaceBeside(const QWidget* window, const QRect& keepClear)
{
    adjustSize();
    const QRect frame = window->frameGeometry();
    const QRect screen = window->screen()->availableGeometry();
    // The dialog's frame adds a title bar and borders around its own size.
    const QSize size = frameGeometry().size().expandedTo(sizeHint());
    constexpr int gap = 8;
    // Tried in order: right of the window, left of it, below it and above it, each eight pixels
    // away.
    const QList<QPoint> places {
        { frame.right() + gap, frame.top() },
        { frame.left() - gap - size.width(), frame.top() },
        { frame.left(), frame.bottom() + gap },
        { frame.left(), frame.top() - gap - size.height() },
    };
    // When no place fits on the screen, the first is kept and clamped onto the screen below.
    QPoint chosen = places.first();
    for (const QPoint& place : places) {
        const QRect onScreen(place, size);
        if (screen.contains(onScreen)) {
            chosen = place;
            break;
        }
    }
    // Where no place beside the window is free, the nearest on the screen that leaves the lists
    // clear, else any on the screen.
    QRect moved(chosen, size);
    moved.moveLeft(qBound(screen.left(), moved.left(), screen.right() - size.width()));
    moved.moveTop(qBound(screen.top(), moved.top(), screen.bottom() - size.height()));
    // If clamping puts the dialog over the area to keep clear, it goes just above that area, never
    // above the screen's top; with that area's top at 300 and a dialog 200 high, its top becomes
    // 92.
    if (moved.intersects(keepClear))
        moved.moveTop(qMax(screen.top(), keepClear.top() - gap - size.height()));
    move(moved.topLeft());
}
