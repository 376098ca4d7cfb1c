#include "form1.h"

void Form1::ShowProgress()
{
    const Progress& progress = m_table.CurrentProgress();
    StatusLine.SetText(QStringList { TranslatedText(progress), KeysDifferText(progress),
        ProblemsText(progress), DescribeFormat(m_table.NewFormat()) }
                           .join(QStringLiteral(" \u00B7 ")));
}
