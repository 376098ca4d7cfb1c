/*
 * Finds table entries for a text search, for the next entry that needs work or has a problem, and
 * for a line number or key a person types. The three searches that step through the table share
 * Scan, which walks from `from` in either direction with wrapping and tests the start entry last.
 */
#include "entrysearch.h"

#include "translationtable.h"

#include <QRegularExpression>
#include <functional>

namespace {

// The first index after `from` in the direction given, wrapping, for which `matches` holds; the
// entry at `from` itself comes last.
int Scan(int count, int from, bool forward, const std::function<bool(int)>& matches)
{
    for (int step = 1; step <= count; ++step) {
        // Adding count before the second modulo keeps a backward step non-negative: with count 5
        // and from 0, stepping back once gives (-1 % 5 + 5) % 5 = 4. With count 0 the loop never
        // runs, so nothing is divided by zero.
        const int index = ((from + (forward ? step : -step)) % count + count) % count;
        if (matches(index))
            return index;
    }
    return -1;
}

} // namespace

int FindEntry(const TranslationTable& table, const FindQuery& query, int from, bool forward)
{
    if (query.Text.isEmpty())
        return -1;
    // The text is escaped to match literally; \b on both sides makes the match stop at word edges.
    QString pattern = QRegularExpression::escape(query.Text);
    if (query.WholeWords)
        pattern = QStringLiteral("\\b") + pattern + QStringLiteral("\\b");
    const QRegularExpression expression(pattern,
        query.MatchCase ? QRegularExpression::NoPatternOption
                        : QRegularExpression::CaseInsensitiveOption);
    return Scan(table.EntryCount(), from, forward, [&](int index) {
        const int split = table.SplitPosition(index);
        const QString newLine = table.NewLines().Line(index);
        // The new line is searched only from its split position on; qMin keeps sliced from going
        // past the end of a line shorter than that position.
        return expression.match(table.OriginalLines().Line(index)).hasMatch()
            || expression.match(QStringView(newLine).sliced(qMin(split, int(newLine.size()))))
                   .hasMatch();
    });
}

int FindToDo(const TranslationTable& table, int from, bool forward)
{
    return Scan(table.EntryCount(), from, forward,
        [&](int index) { return table.MarkerOf(index) != LineMarker::None; });
}

int FindProblem(const TranslationTable& table, int from, bool forward)
{
    return Scan(table.EntryCount(), from, forward,
        [&](int index) { return !table.ProblemsOf(index).isEmpty(); });
}

int FindLineOrKey(const TranslationTable& table, const QString& lineOrKey)
{
    bool number = false;
    // Text that reads as a whole number is taken only as a 1-based line: out of range it gives -1
    // and is never tried as a key.
    const int line = lineOrKey.trimmed().toInt(&number);
    const int count = table.EntryCount();
    if (number)
        return line >= 1 && line <= count ? line - 1 : -1;
    const QString key = lineOrKey.trimmed();
    // The exact pass runs over every entry before the pass that ignores case, so an exact key wins
    // over an earlier key that differs only in case. The key part's last character and its blanks
    // are dropped before comparing.
    for (const Qt::CaseSensitivity sensitivity : { Qt::CaseSensitive, Qt::CaseInsensitive }) {
        for (int index = 0; index < count; ++index) {
            const QString keyPart = table.KeyPart(index);
            if (!keyPart.isEmpty() && keyPart.chopped(1).trimmed().compare(key, sensitivity) == 0)
                return index;
        }
    }
    return -1;
}
