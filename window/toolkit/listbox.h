#pragma once

#include "control.h"

#include <QString>

class Form;
class QAbstractItemModel;
class QAction;
class QListView;
class QModelIndex;
class QPoint;
class ShortLineDelegate;

// A list box showing the lines of any item model, one per row, with at most one selected line;
// -1 stands for none, and a reset of the model selects none. Click runs once for every change of
// the selection, by the user or by code, nested in the step that made it; and once for every click
// on a line, also on the selected one.
class ListBox : public Control {
    Q_OBJECT
public:
    ListBox(Form& form, const QString& name, QAbstractItemModel& lines);

    QListView* Widget() const;

    qint16 Count() const;
    // The empty text for any index that is not in the list.
    QString Line(int index) const;
    qint16 Selected() const;
    // Refused, with nothing changed and no Click, for an index outside -1 to Count() - 1.
    bool SetSelected(int index);
    // Offers a window command in the list's context menu.
    void AddMenuCommand(QAction* command);
    // Takes the focus as a click does; a list disabled while another control has the focus takes
    // it once that control's LostFocus has run.
    void TakeFocus();
    // Selects a line as a click on it does: Click runs, also for the selected line.
    void ClickLine(int index);
    // Opens the context menu at a point of the screen.
    void ShowMenu(const QPoint& at);
    // Draws the lines through `delegate`, whose colours stay while the list is disabled.
    void SetLineDelegate(ShortLineDelegate* delegate);

signals:
    void Click();
    // A right-click, on line `index` or on no line (-1), also while the list is disabled; the
    // window decides what it does.
    void MenuRequested(int index, const QPoint& at);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowSelection();
    void ModelReset();
    void RowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void UserMovedCurrent(const QModelIndex& current);
    void UserPressed();

    Form& m_form;
    QAbstractItemModel& m_lines;
    qint16 m_selected = -1;
    bool m_showingSelection = false;
    bool m_pressing = false;
};
