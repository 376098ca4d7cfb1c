/*
 * Turns a sync's report into lines a person reads, and tells whether a sync changes anything.
 * DescribeSync first turns each kind of entry into one text per item, then lists each kind that is
 * not empty under a heading with its full count, cutting the items at `most` and counting the rest
 * on a line of its own.
 */
#include "syncbykey.h"

#include <QCoreApplication>

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("SyncByKey", text);
}

QString Name(const KeyedLine& line)
{
    return line.Section.isEmpty() ? line.Key
                                  : QStringLiteral("[%1] %2").arg(line.Section, line.Key);
}

} // namespace

// Renamed pairs are made of added and dropped keys, and changed originals concern values kept as
// they are, so neither list counts as a change of its own.
bool SyncReport::ChangesNothing() const
{
    return Added.isEmpty() && Dropped.isEmpty() && TranslatorComments.isEmpty();
}

QStringList DescribeSync(const SyncReport& report, int most)
{
    QStringList lines;
    const auto list = [&](const QString& heading, const QStringList& items) {
        if (items.isEmpty())
            return;
        // The heading counts every item, not only those shown: with 1200 dropped keys and most
        // 1000 it reads "1200 keys dropped:", then 1000 items, then "and 200 more".
        lines.append(heading.arg(items.size()));
        for (int i = 0; i < items.size() && i < most; ++i)
            lines.append(QStringLiteral("  ") + items.at(i));
        if (items.size() > most)
            lines.append(Tr("  and %1 more").arg(items.size() - most));
    };
    QStringList added, dropped, renamed, changed;
    for (const KeyedLine& line : report.Added)
        added.append(Name(line));
    for (const KeyedLine& line : report.Dropped)
        dropped.append(Name(line) + QStringLiteral(" = ") + line.Value.trimmed());
    for (const auto& [from, to] : report.Renamed)
        renamed.append(Name(from) + QStringLiteral(" \u2192 ") + Name(to));
    for (const auto& [line, previous] : report.OriginalChanged)
        changed.append(Name(line) + QStringLiteral(": ") + previous.trimmed()
            + QStringLiteral(" \u2192 ") + line.Value.trimmed());
    lines.append(Tr("%1 values kept.").arg(report.Kept));
    list(Tr("%1 keys added (they keep the original's value):"), added);
    list(Tr("%1 keys dropped:"), dropped);
    // Listed straight after the dropped keys, because its heading says "of them" and reads as a
    // part of that list.
    list(Tr("%1 of them look renamed:"), renamed);
    list(Tr("%1 comment lines only the translation has, dropped:"), report.TranslatorComments);
    list(Tr("%1 kept values translate an original that has changed since:"), changed);
    return lines;
}
