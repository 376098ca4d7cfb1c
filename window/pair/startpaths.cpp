/*
 * Splits a command line into an original and a translation path when it holds a translation
 * option. The option is looked for first, then last, and, if it has a separate value, second to
 * last. For example, ["a", "b", "-t", "c"] fails at index 0 and at index 3, then gives original "a
 * b" and translation "c".
 */
#include "startpaths.h"

namespace {

bool IsOption(const QString& argument)
{
    return argument == QLatin1String("--translation") || argument == QLatin1String("-t");
}

const QLatin1String Joined("--translation=");

// The option at `at` (its value beside it, or joined to it) and the original's words around it.
std::optional<PairPaths> PairAround(const QStringList& arguments, qsizetype at)
{
    const QString& option = arguments.at(at);
    const bool joined = option.startsWith(Joined);
    const qsizetype width = joined ? 1 : 2;
    if (!joined && (!IsOption(option) || at + 1 >= arguments.size()))
        return std::nullopt;
    // Every word except the option and its value joins, with single spaces, into the original's
    // path. An empty path on either side gives nothing.
    PairPaths paths { (arguments.first(at) + arguments.mid(at + width)).join(u' '),
        joined ? option.mid(Joined.size()) : arguments.at(at + 1) };
    if (paths.Original.isEmpty() || paths.Translation.isEmpty())
        return std::nullopt;
    return paths;
}

} // namespace

std::optional<PairPaths> PairFromArguments(const QStringList& arguments)
{
    if (arguments.size() < 2)
        return std::nullopt;
    if (std::optional<PairPaths> first = PairAround(arguments, 0))
        return first;
    const qsizetype last = arguments.size() - 1;
    if (std::optional<PairPaths> joined = PairAround(arguments, last))
        return joined;
    return PairAround(arguments, last - 1);
}
