#include "form1.h"
#include "translationspelling.h"

void Form1::ShowProgress()
{
    QStringList parts = DescribeProgress(m_table.CurrentProgress())
        + QStringList { DescribeFormat(m_table.NewFormat()) };
    if (!m_notice.isEmpty())
        parts.append(m_notice);
    if (!LanguageStatus().isEmpty())
        parts.append(LanguageStatus());
    if (!m_spelling->Note().isEmpty())
        parts.append(m_spelling->Note());
    StatusLine.SetText(parts.join(QStringLiteral(" \u00B7 ")) + MemoryStatus());
}
