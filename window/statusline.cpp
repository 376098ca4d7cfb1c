#include "form1.h"

void Form1::ShowProgress()
{
    QStringList parts = DescribeProgress(m_table.CurrentProgress())
        + QStringList { DescribeFormat(m_table.NewFormat()) };
    if (!m_notice.isEmpty())
        parts.append(m_notice);
    StatusLine.SetText(parts.join(QStringLiteral(" \u00B7 ")));
}
