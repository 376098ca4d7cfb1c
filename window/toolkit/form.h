#pragma once

#include "focustracker.h"

#include <QWidget>

class QAction;
class QKeyEvent;
class QKeySequence;

// A top-level window with a fixed dialog frame (close box, no minimise or maximise button), sized
// by its outer height in twips, frame and title bar included. Its Load event runs once, before it
// first shows.
class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);

    FocusTracker& Focus() { return m_focus; }

    void SetClientWidth(int twips);
    int HeightTwips() const { return m_heightTwips; }
    // Keeps the top-left corner where it is.
    void SetHeight(int twips);
    // The order in which Tab visits the controls; the first that can take the focus gets it at
    // first show.
    void SetTabOrder(const QList<QWidget*>& controls);
    // Closes the window without asking anything.
    void CloseNow();
    // A command beyond the design's controls: its shortcut works from every control of the
    // window, also from a text box that would take the key for itself.
    QAction* AddCommand(const QString& text, const QKeySequence& shortcut);
    // A command whose shortcut works only while `control` has the focus.
    QAction* AddCommand(const QString& text, const QKeySequence& shortcut, QWidget* control);
    bool IsCommandKey(const QKeyEvent& key) const;

    void setVisible(bool visible) override;

signals:
    void Load();
    // A request to close the window (close box, window menu, Alt+F4); a handler can refuse it.
    void QueryClose(bool& cancel);
    // A file dropped on the window from a file manager.
    void FileDropped(const QString& path);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    int FrameHeight() const;
    void ApplyHeight();
    void CentreOnScreen();

    FocusTracker m_focus;
    QList<QWidget*> m_tabOrder;
    QList<QAction*> m_commands;
    int m_heightTwips = 0;
    bool m_loaded = false;
    bool m_closingNow = false;
};
