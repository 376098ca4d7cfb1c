#include "dialogs.h"
#include "folderwindow.h"
#include "loadpair.h"
#include "pairsettings.h"
#include "prompt.h"
#include "translationmemory.h"
#include "translationupdate.h"

#include <QFileInfo>

namespace {

// So that a preview of forty files stays readable, each names this many keys at most.
constexpr qsizetype KeysNamedPerFile = 8;

QString FileName(const QString& path)
{
    return QFileInfo(path).fileName();
}

QStringList NamedKeys(const QList<KeyedLine>& keys, QChar sign)
{
    QStringList lines;
    for (const KeyedLine& key : keys.first(std::min(keys.size(), KeysNamedPerFile)))
        lines.append(QStringLiteral("    %1 %2").arg(sign, NamedKey(key)));
    if (keys.size() > KeysNamedPerFile) {
        lines.append(
            FolderWindow::tr("    \u2026 and %1 more").arg(keys.size() - KeysNamedPerFile));
    }
    return lines;
}

QString Failed(const UpdateFailure& failure)
{
    const QString where = failure.Line < 0
        ? FileName(failure.Path)
        : QStringLiteral("%1:%2").arg(FileName(failure.Path)).arg(failure.Line + 1);
    return QStringLiteral("%1: %2").arg(where, failure.Reason);
}

} // namespace

// 1. Each translation's update is made from the files as they are now; nothing is written.
// 2. The preview names, per file, the keys added and removed, and the files that cannot be
//    updated; only OK goes on.
// 3. Each file that changes is updated as `update --folder` does.
void FolderWindow::UpdateAll()
{
    QList<LoadFailure> unread;
    const std::optional<ReadResult> original = ReadPairFile(m_originalPath, {}, unread);
    if (!original) {
        m_messages.Show(this,
            Prompt({ tr("The original cannot be read:"), unread.value(0).Reason }),
            MessageBox::Critical, tr("Update all"));
        return;
    }
    QStringList preview;
    QStringList changing;
    for (const QString& path : std::as_const(m_listed)) {
        const TranslationUpdate update
            = PrepareUpdate(original->Lines, path, ObsoleteKeys::Removed);
        if (!update.Ok()) {
            preview.append(
                tr("%1 cannot be updated: %2").arg(FileName(path), update.Failure->Reason));
            continue;
        }
        if (!update.Update.Changed())
            continue;
        changing.append(path);
        preview.append(tr("%1: %2 added, %3 removed")
                           .arg(FileName(path))
                           .arg(update.Update.Added.size())
                           .arg(update.Update.Removed.size()));
        preview += NamedKeys(update.Update.Added, u'+') + NamedKeys(update.Update.Removed, u'-');
    }
    if (changing.isEmpty()) {
        m_messages.Show(this,
            Prompt(QStringList { tr("Every translation is up to date.") } + preview),
            MessageBox::Information, tr("Update all"));
        return;
    }
    preview.append(QString());
    preview.append(tr("Removed values are kept in the translation memory. Write the changes?"));
    if (m_messages.Show(this, Prompt(preview),
            MessageBox::OkCancel | MessageBox::Information | MessageBox::DefaultCancel,
            tr("Update all"))
        != MessageBox::Ok)
        return;
    UpdateFiles(original->Lines, changing);
}

// 1. Each file is locked, read again, its removed values kept in the memory, and written.
// 2. The files updated and those that could not be are named; their rows are checked again.
void FolderWindow::UpdateFiles(const QStringList& originalLines, const QStringList& paths)
{
    QStringList updated;
    QStringList failed;
    for (const QString& path : paths) {
        CommandOutput output(path, { m_originalPath }, true);
        const TranslationUpdate update
            = UpdateTranslation(output, originalLines, path, ObsoleteKeys::Removed,
                [&](const ReadResult& translation, const QList<KeyedLine>& removed) {
                    return KeepRemovedValues(originalLines, path, translation, removed);
                });
        // The window's own writes are no change on disk to check again.
        m_files.Watch(path, StampOf(path));
        if (update.Ok())
            updated.append(FileName(path));
        else
            failed.append(Failed(*update.Failure));
    }
    QStringList report {
        tr("Updated: %1.").arg(updated.isEmpty() ? tr("none") : updated.join(QStringLiteral(", ")))
    };
    if (!failed.isEmpty())
        report += QStringList { QString(), tr("Not updated:") } + failed;
    m_messages.Show(this, Prompt(report),
        failed.isEmpty() ? MessageBox::Information : MessageBox::Exclamation, tr("Update all"));
    CheckFiles(paths);
}

std::optional<QString> FolderWindow::KeepRemovedValues(const QStringList& originalLines,
    const QString& path, const ReadResult& translation, const QList<KeyedLine>& removed)
{
    TranslationMemory* memory = m_openMemory();
    if (!memory)
        return tr("The translation memory cannot be opened");
    const PairSettings picked(m_originalPath, path);
    const LanguagePair languages {
        DetectLanguage(m_originalPath, originalLines, picked.OriginalLanguage()).Code,
        DetectLanguage(path, translation.Lines, picked.TranslationLanguage()).Code
    };
    return memory->Add(RemovedValueUnits(removed, languages, path));
}
