/*
 * Reads --folder and --original from the command line; a missing or empty folder value means no
 * folder arguments at all.
 */
#include "folderarguments.h"

namespace {

// The value of `--name VALUE` or `--name=VALUE`; null when the option is not there.
QString OptionValue(const QStringList& arguments, QLatin1String name)
{
    const QString joined = name + u'=';
    for (qsizetype at = 0; at < arguments.size(); ++at) {
        // A bare name given as the last argument has no value and is skipped; the first match
        // wins, so `--folder a --folder=b` gives a.
        if (arguments.at(at) == name && at + 1 < arguments.size())
            return arguments.at(at + 1);
        if (arguments.at(at).startsWith(joined))
            return arguments.at(at).mid(joined.size());
    }
    return {};
}

} // namespace

std::optional<FolderArguments> FolderFromArguments(const QStringList& arguments)
{
    const QString folder = OptionValue(arguments, QLatin1String("--folder"));
    if (folder.isEmpty())
        return std::nullopt;
    return FolderArguments { folder, OptionValue(arguments, QLatin1String("--original")) };
}
