/*
 * Parses PO text line by line into translation units, keeping one entry in progress. Keyword lines
 * open a field, quoted lines continue it, and comment lines add notes, flags or the previous
 * source. A blank line, the end of input, or a comment or keyword after an entry's msgstr closes
 * the entry. Finish drops the header, obsolete and empty entries and gives the rest a state; the
 * first error stops reading and records its message and line.
 */
#include "pofile.h"
#include "postrings.h"

#include <QStringDecoder>

namespace {

enum class Field {
    None,
    Context,
    Id,
    Text,
    PreviousId
};

// One entry as it is read, field by field.
struct PoEntry {
    TranslationUnit Unit;
    bool HasContext = false;
    bool HasId = false;
    bool HasText = false;
    bool Fuzzy = false;
    bool Obsolete = false;
    // An entry counts as begun with just a comment, since the first comment or keyword line sets
    // FileLine.
    bool Started() const { return HasContext || HasId || HasText || Unit.FileLine > 0; }
};

class PoReader {
public:
    DocumentRead Read(const QStringList& lines);

private:
    bool ReadLine(QStringView line);
    bool ReadComment(QStringView line);
    bool ReadKeyword(QStringView line);
    bool Append(QStringView quoted);
    bool Finish();
    bool Fail(const QString& error);

    DocumentRead m_read;
    PoEntry m_entry;
    Field m_field = Field::None;
    int m_line = 0;
};

DocumentRead PoReader::Read(const QStringList& lines)
{
    for (const QString& line : lines) {
        ++m_line;
        if (!ReadLine(line))
            return m_read;
    }
    Finish();
    return m_read;
}

bool PoReader::ReadLine(QStringView line)
{
    line = line.trimmed();
    if (line.isEmpty())
        return Finish();
    if (line.startsWith(u'#'))
        return ReadComment(line);
    if (line.startsWith(u'"'))
        return Append(line);
    return ReadKeyword(line);
}

bool PoReader::ReadComment(QStringView line)
{
    // A comment after msgstr belongs to the next entry, so entries need no blank line between
    // them.
    if (m_entry.HasText && !Finish())
        return false;
    if (m_entry.Unit.FileLine == 0)
        m_entry.Unit.FileLine = m_line;
    // An obsolete entry's "#~ msgid" lines all land here, so none of its fields are read.
    if (line.startsWith(u"#~")) {
        m_entry.Obsolete = true;
    } else if (line.startsWith(u"#.")) {
        m_entry.Unit.Notes.append(line.sliced(2).trimmed().toString());
    } else if (line.startsWith(u"#,")) {
        for (const QStringView flag : line.sliced(2).split(u','))
            m_entry.Fuzzy = m_entry.Fuzzy || flag.trimmed() == u"fuzzy";
    } else if (line.startsWith(u"#|")) {
        const QStringView previous = line.sliced(2).trimmed();
        if (previous.startsWith(u"msgid ")) {
            m_field = Field::PreviousId;
            return Append(previous.sliced(6));
        }
        // Only the previous msgid is kept; its context and plural go by.
        if (previous.startsWith(u'"') && m_field == Field::PreviousId)
            return Append(previous);
        // Any other previous field, such as "#| msgctxt", ends the previous msgid, so its
        // continuation strings are ignored.
        if (!previous.startsWith(u'"'))
            m_field = Field::None;
    }
    return true;
}

bool PoReader::ReadKeyword(QStringView line)
{
    const qsizetype space = line.indexOf(u' ');
    const QStringView keyword = line.first(space < 0 ? line.size() : space);
    const Field field = keyword == u"msgctxt" ? Field::Context
        : keyword == u"msgid"                 ? Field::Id
        : keyword == u"msgstr"                ? Field::Text
                                              : Field::None;
    // Checked first so plural keywords get their own message rather than the generic one.
    if (keyword == u"msgid_plural" || keyword.startsWith(u"msgstr["))
        return Fail(QStringLiteral("Plural forms have no place in a language file."));
    // A keyword without a space has no string after it.
    if (field == Field::None || space < 0)
        return Fail(QStringLiteral("This line is no part of a PO entry."));
    // A msgctxt or msgid after msgstr starts the next entry rather than counting as a duplicate.
    if (m_entry.HasText && !Finish())
        return false;
    if (m_entry.Unit.FileLine == 0)
        m_entry.Unit.FileLine = m_line;
    bool& seen = field == Field::Context ? m_entry.HasContext
        : field == Field::Id             ? m_entry.HasId
                                         : m_entry.HasText;
    if (seen)
        return Fail(QStringLiteral("The entry has %1 twice.").arg(keyword));
    seen = true;
    m_field = field;
    return Append(line.sliced(space + 1));
}

bool PoReader::Append(QStringView quoted)
{
    const std::optional<QString> text = UnquotedPoString(quoted);
    if (!text)
        return Fail(QStringLiteral("This is no quoted string."));
    TranslationUnit& unit = m_entry.Unit;
    QString* const field = m_field == Field::Context ? &unit.Id
        : m_field == Field::Id                       ? &unit.Source
        : m_field == Field::Text                     ? &unit.Target
        : m_field == Field::PreviousId               ? &unit.PreviousSource
                                                     : nullptr;
    if (!field)
        return Fail(QStringLiteral("A string stands where no field continues."));
    *field += *text;
    return true;
}

bool PoReader::Finish()
{
    const PoEntry entry = std::exchange(m_entry, {});
    m_field = Field::None;
    // The header, with no msgctxt and an empty msgid, and obsolete entries are read but give no
    // unit.
    if (!entry.Started() || entry.Obsolete || (!entry.HasContext && entry.Unit.Source.isEmpty()))
        return true;
    if (!entry.HasId || !entry.HasText) {
        // Reports the entry's first line, not the line that closed it.
        m_line = entry.Unit.FileLine;
        return Fail(QStringLiteral("The entry lacks its msgid or msgstr."));
    }
    TranslationUnit unit = entry.Unit;
    // An empty msgstr outranks the fuzzy flag: an empty fuzzy target still needs translation.
    unit.State = unit.Target.isEmpty() ? UnitState::NeedsTranslation
        : entry.Fuzzy                  ? UnitState::NeedsReview
                                       : UnitState::Translated;
    m_read.Document.Units.append(unit);
    return true;
}

bool PoReader::Fail(const QString& error)
{
    m_read.Error = error;
    m_read.ErrorLine = m_line;
    return false;
}

} // namespace

DocumentRead ReadPo(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return { {}, QStringLiteral("The file is not in UTF-8."), 1 };
    QString lines = text;
    // Windows line ends become "\n" before splitting.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return PoReader().Read(lines.split(u'\n'));
}
