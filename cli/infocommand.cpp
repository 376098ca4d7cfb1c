/*
 * Prints four facts about how one language file is stored, as ReadOrSay reads it: its encoding
 * name, whether it starts with a byte order mark, its line ends and its line count. An unreadable
 * file gives Failed.
 */
#include "infocommand.h"

#include "exitstatus.h"
#include "output.h"
#include "readinputs.h"

namespace {

int Info(const QCommandLineParser&, const QStringList& files)
{
    const QString& path = files.at(0);
    const std::optional<ReadResult> read = ReadOrSay(path);
    if (!read)
        return Failed;
    Out() << "encoding: " << QString::fromLatin1(read->Format.Encoding) << '\n'
          << "byte order mark: " << (read->Format.ByteOrderMark ? "yes" : "no") << '\n'
          << "line ends: " << DescribeLineEnds(read->Format) << '\n'
          << "lines: " << read->Lines.size() << Qt::endl;
    return Clean;
}

} // namespace

CliCommand InfoCommand()
{
    return { QStringLiteral("info"), QStringLiteral("info FILE"),
        { QStringLiteral("Show a file's encoding, byte order mark,"),
            QStringLiteral("line ends and line count.") },
        1, 1, {}, &Info };
}
