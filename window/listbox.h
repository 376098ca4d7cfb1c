#pragma once

#include <QObject>

class Form;
class LineList;
class QAction;
class QListView;
class QModelIndex;

// A list box showing a LineList of the translation table, which holds its lines and its
// selection. Click runs once for every change of the selection, by the user or by code, nested
// in the step that made it; and once for every click on a line, also on the selected one.
class ListBox : public QObject {
    Q_OBJECT
public:
    ListBox(Form& form, const QString& name, LineList& lines);

    QListView* Widget() const { return m_view; }

    qint16 Count() const;
    QString Line(int index) const;
    qint16 Selected() const;
    // Refused, with nothing changed and no Click, for an index outside -1 to Count() - 1.
    bool SetSelected(int index);
    bool Enabled() const;
    void SetEnabled(bool enabled);
    // Offers a window command in the list's context menu.
    void AddMenuCommand(QAction* command);

signals:
    void Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowSelection();
    void UserMovedCurrent(const QModelIndex& current);
    void UserPressed();

    LineList& m_lines;
    QListView* m_view;
    bool m_showingSelection = false;
    bool m_pressing = false;
};
