/*
 * Rebuilds a translation in the original's layout. It walks the original's lines from its first
 * entry and copies every non-key line. For each key matched through NameIndex it writes the
 * translation's value, and for each key without a match it writes the original's own value. A
 * matched section header keeps the translation header's trailing comment. The translator's header
 * goes in the original header's place or onto the first section header. The report lists kept,
 * added and dropped keys, changed originals, translator comments and guessed renames. SyncedFormat
 * then gives each output line the original's line end.
 */
#include "syncbykey.h"

#include "headerlayout.h"
#include "inifile.h"
#include "iniline.h"
#include "renamedkeys.h"

#include <QSet>

namespace {

// The original's section header, with the comment after the name that the translation's header of
// the same section has, when it has one: the translator may have written it, and a header carried
// there stays on the next sync.
QString SyncedSection(const QString& originalLine, const QString& translationLine)
{
    // Whatever follows the section name on the translation's header: "[Menu]   ; checked" keeps "
    // ; checked" after the original's "[Menu]".
    const QString comment = translationLine.mid(ParseIniLine(translationLine).SectionEnd);
    if (IsBlankLine(comment))
        return originalLine;
    return originalLine.first(ParseIniLine(originalLine).SectionEnd) + comment;
}

QList<NameIndex::Name> SectionNames(const IniFile& file)
{
    QList<NameIndex::Name> names;
    for (const auto& [line, name] : file.Sections)
        names.append({ QString(), name });
    return names;
}

void Append(SyncResult& result, const QString& line, int originalLine)
{
    result.Lines.append(line);
    result.OriginalLine.append(originalLine);
}

// The header takes the original header's place. When the original has none, the first section
// header carries it as its comment; a file that starts with a key has no place for it, and its
// comments are reported with the others the sync drops.
void PlaceHeader(SyncResult& result, const QStringList& header, const QStringList& originalLines,
    int originalHeader)
{
    // Without a translator header, the original's header is copied along with its line indices.
    // Otherwise the translator's header is laid out in place of the original's only when the
    // original has one; CarryHeader handles the case where it does not.
    if (header.isEmpty()) {
        for (int i = 0; i < originalHeader; ++i)
            Append(result, originalLines.at(i), i);
    } else if (originalHeader > 0) {
        for (const QString& line : LaidOutHeader(header, originalHeader))
            Append(result, line, -1);
    }
}

// Acts only when a translator header exists and the original has none. The header joins the first
// line if that line is a section header; otherwise its comment lines are reported.
void CarryHeader(SyncResult& result, const QStringList& header, int originalHeader)
{
    if (header.isEmpty() || originalHeader > 0)
        return;
    if (!result.Lines.isEmpty() && ParseIniLine(result.Lines.first()).Kind == IniLineKind::Section)
        result.Lines.first() += u' ' + JoinedComment(header);
    else
        std::copy_if(header.cbegin(), header.cend(),
            std::back_inserter(result.Report.TranslatorComments), IsCommentLine);
}

} // namespace

SyncResult SyncByKey(const QStringList& originalLines, const QStringList& translationLines,
    const QStringList& previousOriginalLines)
{
    const IniFile original = ParseIniFile(originalLines);
    const IniFile translation = ParseTranslationFile(translationLines, original);
    // A header with no comment in it, such as blank lines alone, is dropped.
    const QStringList header = HasComment(translationLines, translation.FirstEntry)
        ? translationLines.first(translation.FirstEntry)
        : QStringList();

    SyncResult result;
    PlaceHeader(result, header, originalLines, original.FirstEntry);
    NameIndex keys(KeyNames(translation.Keys));
    NameIndex sections(SectionNames(translation));
    // With no previous original, no key counts as changed.
    const ChangedOriginals changed = previousOriginalLines.isEmpty()
        ? ChangedOriginals()
        : FindChangedOriginals(previousOriginalLines, originalLines);
    // Section header lines ascend, so one index advances through them in step with i.
    int section = 0;
    for (int i = original.FirstEntry; i < originalLines.size(); ++i) {
        const QString& line = originalLines.at(i);
        if (section < original.Sections.size() && original.Sections.at(section).first == i) {
            const std::optional<int> match
                = sections.Take({ QString(), original.Sections.at(section++).second });
            Append(result,
                match ? SyncedSection(
                    line, translationLines.at(translation.Sections.at(*match).first))
                      : line,
                i);
            continue;
        }
        const int key = original.KeyOfLine.at(i);
        // Non-key lines never consult the index and are copied as they stand.
        const std::optional<int> match
            = key < 0 ? std::nullopt : keys.Take(KeyName(original.Keys.at(key)));
        if (!match) {
            // An unmatched key keeps the original's line and value and is reported as added.
            Append(result, line, i);
            if (key >= 0)
                result.Report.Added.append(original.Keys.at(key));
            continue;
        }
        // The original's key part comes first, so the translator's spacing around the key is
        // replaced and only the value is kept.
        Append(result, line.left(KeyPartLength(line)) + translation.Keys.at(*match).Value, i);
        ++result.Report.Kept;
        if (changed.contains(i))
            result.Report.OriginalChanged.append({ original.Keys.at(key), changed.value(i) });
    }
    CarryHeader(result, header, original.FirstEntry);
    // Keys no original key took: obsolete ones and later repeats.
    for (int t = 0; t < translation.Keys.size(); ++t) {
        if (!keys.Taken(t))
            result.Report.Dropped.append(translation.Keys.at(t));
    }
    // Comments compare trimmed. Translation body comments that are absent from the original are
    // reported; header comments are handled by CarryHeader.
    QSet<QString> originalComments;
    for (const QString& line : originalLines) {
        if (IsCommentLine(line))
            originalComments.insert(line.trimmed());
    }
    for (int i = translation.FirstEntry; i < translationLines.size(); ++i) {
        const QString& line = translationLines.at(i);
        if (IsCommentLine(line) && !originalComments.contains(line.trimmed()))
            result.Report.TranslatorComments.append(line);
    }
    // An empty previous original parses to no keys, so RenamedKeys falls back to the dropped keys'
    // own values.
    result.Report.Renamed = RenamedKeys(
        result.Report.Dropped, result.Report.Added, ParseIniFile(previousOriginalLines));
    return result;
}

ChangedOriginals FindChangedOriginals(
    const QStringList& previousOriginalLines, const QStringList& originalLines)
{
    // Maps each original key line to the previous original's value when the two trimmed values
    // differ. Keys new to the original are absent from the map.
    const IniFile previous = ParseIniFile(previousOriginalLines);
    const IniFile original = ParseIniFile(originalLines);
    NameIndex index(KeyNames(previous.Keys));
    ChangedOriginals changed;
    for (const KeyedLine& key : original.Keys) {
        const std::optional<int> found = index.Take(KeyName(key));
        if (found && previous.Keys.at(*found).Value.trimmed() != key.Value.trimmed())
            changed.insert(key.Line, previous.Keys.at(*found).Value);
    }
    return changed;
}

FileFormat SyncedFormat(
    const SyncResult& synced, const FileFormat& original, const FileFormat& translation)
{
    // Everything but the line ends comes from the translation. A line copied from the original
    // takes that line's end; a header line, marked -1, takes the original's default.
    FileFormat format = translation;
    format.DefaultLineEnd = original.DefaultLineEnd;
    format.LineEnds.clear();
    for (const int line : synced.OriginalLine)
        format.LineEnds.append(line >= 0 ? original.LineEndOf(line) : original.DefaultLineEnd);
    return format;
}
