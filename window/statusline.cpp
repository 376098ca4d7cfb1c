/*
 * Joins the table's progress and the new file's format into the status line.
 */
#include "form1.h"

void Form1::ShowProgress()
{
    const QStringList parts = DescribeProgress(m_table.CurrentProgress())
        + QStringList { DescribeFormat(m_table.NewFormat()) };
    StatusLine.SetText(parts.join(QStringLiteral(" \u00B7 ")));
}
