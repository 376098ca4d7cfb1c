/*
 * Writes the status line. It joins progress, the new file's format, the last notice, the language
 * status, the spelling note and the memory status into one text, and the band shows that text cut
 * to fit.
 */
#include "form1.h"
#include "languagecommands.h"
#include "memorycommands.h"
#include "translationspelling.h"

#include <QLabel>

void Form1::ShowProgress()
{
    QStringList parts = DescribeProgress(m_table.CurrentProgress())
        + QStringList { DescribeFormat(m_table.NewFormat()) };
    if (!m_notice.isEmpty())
        parts.append(m_notice);
    if (const QString language = m_languages->LanguageStatus(); !language.isEmpty())
        parts.append(language);
    if (!m_spelling->Note().isEmpty())
        parts.append(m_spelling->Note());
    // The whole line in the tooltip; what the band has room for in the band.
    const QString said = parts.join(QStringLiteral(" \u00B7 ")) + m_memoryCommands->MemoryStatus();
    StatusLine.SetToolTip(said);
    const QLabel* band = StatusLine.Widget();
    // elidedText cuts the text at the band's current width and ends it with an ellipsis, so a
    // narrower band shows less while the tooltip keeps everything.
    StatusLine.SetText(band->fontMetrics().elidedText(said, Qt::ElideRight, band->width()));
}

void Form1::ShowNotice(const QString& notice)
{
    // The notice is stored so that later redraws of the line, started by progress changes, keep
    // showing it until it is replaced.
    m_notice = notice;
    ShowProgress();
}
