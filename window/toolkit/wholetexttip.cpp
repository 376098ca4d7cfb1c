#include "wholetexttip.h"

#include <QToolTip>

namespace {

constexpr int MaxTipLength = 4000;

QString Paragraph(const QString& text)
{
    const QString shown
        = text.size() > MaxTipLength ? text.left(MaxTipLength - 1) + QChar(0x2026) : text;
    // Rich text is what makes a tooltip wrap its lines; the blanks stay as they are.
    return QStringLiteral("<p style='white-space:pre-wrap'>") + shown.toHtmlEscaped()
        + QStringLiteral("</p>");
}

} // namespace

void ShowWholeTextTip(const QPoint& at, const QString& text, const QString& note, QWidget* owner)
{
    QString tip;
    if (!text.isEmpty())
        tip = Paragraph(text);
    if (!note.isEmpty())
        tip += Paragraph(note);
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(at, tip, owner);
}
