/*
 * Lists the candidate translations of one original file: the entries of the original's folder that
 * share its suffix, sorted by name, with the original left out. The folder itself is checked
 * first, and on any error the result carries only the original's path and the reason. Each
 * remaining entry goes through NotAFile, which sorts it into the readable translations or the
 * skipped entries with a reason for the user.
 */
#include "languagefolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("LanguageFolder", text);
}

// Why a folder entry is no file to read; empty for a regular file or a link to one. Reading a
// pipe or a device would wait or never end.
QString NotAFile(const QFileInfo& entry)
{
    // exists() follows the link, so a link whose target is missing or loops reports false here;
    // this test must come first, because isDir and isFile also follow the link.
    if (entry.isSymLink() && !entry.exists())
        return Tr("a link that leads nowhere or to itself");
    if (entry.isDir())
        return Tr("a folder");
    // Reached only by non-folders, so whatever is not a regular file lands here.
    if (!entry.isFile())
        return Tr("not a regular file (a pipe, a device or a socket)");
    return {};
}

} // namespace

LanguageFolder ListLanguageFolder(const QString& folder, const QString& originalName)
{
    const QDir dir(folder);
    LanguageFolder listed { dir.filePath(originalName), {}, {}, {} };
    const QFileInfo folderInfo(folder);
    // On POSIX a folder needs both read and execute permission for its entries to be listed and
    // opened.
    if (!folderInfo.exists())
        listed.Error = Tr("No such folder.");
    else if (!folderInfo.isDir())
        listed.Error = Tr("Not a folder.");
    else if (!folderInfo.isReadable() || !folderInfo.isExecutable())
        listed.Error = Tr("The folder cannot be read.");
    if (!listed.Ok())
        return listed;
    const QString suffix = QFileInfo(originalName).suffix();
    // "app.lng" gives "*.lng"; an original without a suffix matches every entry with "*".
    const QStringList filter { suffix.isEmpty() ? QStringLiteral("*")
                                                : QStringLiteral("*.") + suffix };
    // System brings in pipes, devices, sockets and broken links, so they are reported as skipped
    // instead of silently missing.
    const QFileInfoList entries = dir.entryInfoList(
        filter, QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries) {
        if (entry.fileName() == originalName)
            continue;
        const QString reason = NotAFile(entry);
        if (reason.isEmpty())
            listed.Translations.append(dir.filePath(entry.fileName()));
        else
            listed.Skipped.append({ dir.filePath(entry.fileName()), reason });
    }
    return listed;
}
