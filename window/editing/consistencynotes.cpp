#include "consistency.h"
#include "form1.h"

// One original translated two ways is worth a look, as the command line's check says: the rows'
// tooltips say it too. Looked for once the typing pauses, over the whole file.
void Form1::FindNotes()
{
    m_table.SetNotes(ConsistencyProblems(m_table));
}
