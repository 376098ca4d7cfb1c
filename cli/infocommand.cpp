#include "infocommand.h"

#include "pairfiles.h"

int InfoCommand(const QString& path)
{
    const std::optional<ReadResult> read = ReadOrSay(path);
    if (!read)
        return Failed;
    Out() << "encoding: " << QString::fromLatin1(read->Format.Encoding) << '\n'
          << "byte order mark: " << (read->Format.ByteOrderMark ? "yes" : "no") << '\n'
          << "line ends: " << DescribeLineEnds(read->Format) << '\n'
          << "lines: " << read->Lines.size() << Qt::endl;
    return Clean;
}
