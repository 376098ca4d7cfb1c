#include "recoverykeeper.h"

#include "entrychecks.h"
#include "form1.h"
#include "linesreplaced.h"
#include "navigation.h"
#include "prompt.h"
#include "unsavedvalues.h"

#include <QLocale>

RecoveryKeeper::RecoveryKeeper(Form1& form)
    : m_form(form)
{
}

// The rows that differ from the saved ones, and an edit still in Text4, go to the recovery file of
// the pair, each by its section and key: at every change of a line, and a moment after the last
// key.
void RecoveryKeeper::KeepUnsavedEdits()
{
    m_form.m_guard.RecoveryDelay.stop();
    if (!m_form.m_guard.KeepingEdits)
        return;
    QStringList rows = m_form.m_table.NewLines().Lines();
    const int shown = m_form.m_navigation->ShownEntry();
    if (shown >= 0 && shown < rows.size() && m_form.m_navigation->EditPending()) {
        if (const std::optional<QString> line
            = m_form.m_table.CommittedLine(shown, m_form.Text4.Text()))
            rows[shown] = *line;
    }
    UnsavedEdits edits;
    edits.Time = QDateTime::currentDateTime();
    edits.LineCount = rows.size();
    edits.Original = m_form.m_guard.Original;
    edits.Translation = m_form.m_guard.Translation;
    edits.Values = UnsavedValuesOf(m_form.m_table, m_form.m_savedLines, rows);
    if (edits.IsEmpty()) {
        RemoveRecovery(m_form.m_guard.RecoveryFile);
        return;
    }
    const QString error = WriteRecovery(m_form.m_guard.RecoveryFile, edits);
    if (!error.isEmpty())
        m_form.ShowNotice(tr("Unsaved changes cannot be kept for a crash: %1").arg(error));
}

// Edits that a crash or a kill left unsaved are offered back when the pair is next loaded, each
// found again by its key wherever the lines stand now. A window that opened the pair read-only
// keeps its edits apart, for the next window that holds the pair to offer; a second load of the
// same pair drops its edits, as Load always did.
void RecoveryKeeper::OfferRecovery()
{
    const QString recovery = RecoveryPath(m_form.Text1.Text(), m_form.Text2.Text());
    const QString readOnlyRecovery = recovery + QStringLiteral(".read-only");
    const QString own = m_form.m_guard.ReadOnly ? readOnlyRecovery : recovery;
    if (own == m_form.m_guard.RecoveryFile)
        DiscardUnsavedEdits();
    m_form.m_guard.RecoveryFile = own;
    m_form.m_guard.KeepingEdits = true;
    if (m_form.m_guard.ReadOnly)
        return;
    OfferRecoveryFrom(recovery);
    OfferRecoveryFrom(readOnlyRecovery);
}

// Once offered, the edits are this window's to keep, or dropped.
void RecoveryKeeper::OfferRecoveryFrom(const QString& recovery)
{
    const std::optional<UnsavedEdits> kept = ReadRecovery(recovery);
    if (!kept)
        return;
    const PutBack putBack = PutBackValues(m_form.m_table,
        kept->Values.isEmpty() ? ValuesOfLineEdits(m_form.m_table.Rows().ReadLines, *kept)
                               : kept->Values);
    const bool bringBack = !putBack.Rows.isEmpty() && ConfirmRecovery(*kept, putBack);
    RemoveRecovery(recovery);
    if (!bringBack)
        return;
    QStringList rows = m_form.m_table.NewLines().Lines();
    for (auto row = putBack.Rows.cbegin(); row != putBack.Rows.cend(); ++row)
        rows[row.key()] = row.value();
    m_form.m_undo.push(new LinesReplaced(m_form.m_table, rows, m_form.m_table.NewFormat(),
        tr("Bring back unsaved changes"), m_form.m_table.Rows()));
    m_form.List2.SetSelected(m_form.List1.Selected());
    m_form.m_navigation->ShowEntry(m_form.List1.Selected());
}

// Says how many values come back, and, where another program changed a file since, which keys keep
// what that program wrote.
bool RecoveryKeeper::ConfirmRecovery(const UnsavedEdits& kept, const PutBack& putBack)
{
    const int count = int(putBack.Rows.size());
    const QString lines = count == 1 ? tr("1 line") : tr("%1 lines").arg(count);
    QStringList prompt { tr("Changes to %1 of this translation, made at %2, were never saved: "
                            "the program ended before.")
                             .arg(lines, QLocale().toString(kept.Time, QLocale::ShortFormat)) };
    if (!kept.Translation.SameContent(m_form.m_guard.Translation)
        || !kept.Original.SameContent(m_form.m_guard.Original)) {
        prompt << tr("The files have changed since.");
    }
    if (!putBack.ChangedElsewhere.isEmpty()) {
        QStringList keys;
        for (const QString& key : putBack.ChangedElsewhere)
            keys << Quoted(key);
        prompt << tr("Another program changed these since, and they keep its values: %1.")
                      .arg(keys.join(QStringLiteral(", ")));
    }
    prompt << tr("Bring the changes back?");
    return m_form.m_messages.Choose(&m_form, Prompt(prompt), MessageBox::Exclamation,
               tr("Unsaved changes"), { tr("Bring them back"), tr("Discard them") }, 0)
        == 0;
}

// Unsaved edits the user chose to drop, or saved, need no keeping.
void RecoveryKeeper::DiscardUnsavedEdits()
{
    m_form.m_guard.RecoveryDelay.stop();
    RemoveRecovery(m_form.m_guard.RecoveryFile);
}
