#pragma once

#include <QColor>
#include <QObject>
#include <QRect>

class QFont;
class QWidget;

// What every control of a window offers its handlers, whatever widget it wraps: a handler talks
// to the control, never to the widget or its palette.
class Control : public QObject {
    Q_OBJECT
public:
    Control(QObject* parent, QWidget* widget, const QString& name);

    QWidget* Widget() const { return m_widget; }

    bool Enabled() const;
    void SetEnabled(bool enabled);
    void SetVisible(bool visible);
    void SetFont(const QFont& font);
    QColor BackColor() const;
    // An invalid colour stands for the system's window-background colour.
    void SetBackColor(const QColor& color);
    void SetToolTip(const QString& tip);
    // Where the control lies on the screen, in pixels.
    QRect ScreenRect() const;

private:
    QWidget* m_widget;
};
