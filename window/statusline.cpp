#include "form1.h"

void Form1::ShowProgress()
{
    const Progress& progress = m_table.CurrentProgress();
    StatusLine.SetText(tr("%1 of %2 values translated \u00B7 %3 keys differ \u00B7 %4 problems "
                          "\u00B7 %5")
                           .arg(progress.Translated)
                           .arg(progress.Values)
                           .arg(progress.KeysDiffer)
                           .arg(progress.Problems)
                           .arg(DescribeFormat(m_table.NewFormat()))
        + (m_notice.isEmpty() ? QString() : QStringLiteral(" \u00B7 ") + m_notice));
}
