/*
 * Sends the loaded pair out to an XLIFF or PO file and reads translations back in from one. Export
 * commits the pending edit and checks the chosen path's suffix. It also checks that the path names
 * neither file of the pair, then writes the edited pair through WriteFileSafely and reports the
 * units written and left out. Import commits, reads and parses the file, and matches its units to
 * the original lines by key. It turns them into line changes pushed as one undo step, then reports
 * what was imported and refused. A failure at any step ends the command with one message naming
 * the path and the reason.
 */
#include "interchangecommands.h"

#include "filestamp.h"
#include "form1.h"
#include "importedlines.h"
#include "interchangeformat.h"
#include "languagefile.h"
#include "linechange.h"
#include "linecommands.h"
#include "navigation.h"
#include "pairexport.h"
#include "prompt.h"
#include "safewrite.h"

#include <QDir>
#include <QFileInfo>

namespace {

// So many names a report lists of each kind; a message box taller than the screen helps nobody.
constexpr int ListedNames = 20;

// `names` one a line, at most ListedNames of them, then how many more there are.
QStringList ListedAtMost(const QStringList& names)
{
    // first takes min(size, 20) names, so 25 names give the first 20 followed by "… and 5 more.",
    // while 5 names give all 5 and no count.
    QStringList lines = names.first(qMin(names.size(), ListedNames));
    if (names.size() > ListedNames)
        lines.append(
            InterchangeCommands::tr("\u2026 and %1 more.").arg(names.size() - ListedNames));
    return lines;
}

// Where the dialogs start: beside the translation, named after it.
QString InterchangePathFor(const QString& translationPath)
{
    const QFileInfo translation(translationPath);
    // completeBaseName drops only the last suffix: a translation at dir/de.lang.ini gives
    // dir/de.lang.xlf.
    return translation.dir().filePath(translation.completeBaseName() + QStringLiteral(".xlf"));
}

QString NoInterchangeSuffix()
{
    return InterchangeCommands::tr("The file's name must end in .xlf, .xliff or .po.");
}

} // namespace

InterchangeCommands::InterchangeCommands(Form1& form)
    : m_form(form)
{
}

// The pair as shown, edits not saved yet included, written as the command line's export writes
// it; the translation's own file is left as it is.
void InterchangeCommands::ExportForTranslation()
{
    // The value being typed in Text4 reaches the table first, so the export carries it.
    m_form.m_navigation->CommitEdit();
    const std::optional<QString> path
        = m_form.m_messages.AskExportFile(&m_form, InterchangePathFor(m_form.Text2.Text()));
    if (!path)
        return;
    const std::optional<InterchangeFormat> format = FormatOfPath(*path);
    if (!format) {
        ShowInterchangeFailure(Export, *path, NoInterchangeSuffix());
        return;
    }
    // Writing over the original or the translation would replace a file of the pair with the
    // export.
    if (SameFile(*path, m_form.Text1.Text()) || SameFile(*path, m_form.Text2.Text())) {
        ShowInterchangeFailure(Export, *path, tr("It is a file of the pair; choose another one."));
        return;
    }
    TranslationDocument document = ExportPairFiles(m_form.Text1.Text(),
        m_form.m_table.OriginalLines().Lines(), m_form.Text2.Text(),
        m_form.m_table.EditedTranslation().Lines, m_form.m_previousOriginal);
    // Units the format cannot carry are removed from the document here, and their names are
    // returned for the report.
    const QStringList leftOut = LeaveOutUncarried(document, *format);
    const WrittenFile written
        = WriteFileSafely(*path, WriteDocument(document, *format, QDateTime::currentDateTimeUtc()));
    if (!written.Ok()) {
        ShowInterchangeFailure(Export, *path, written.Error);
        return;
    }
    // Counted after LeaveOutUncarried, so the units left out are not included in the number.
    ShowExportReport(*path, int(document.Units.size()), leftOut);
}

void InterchangeCommands::ShowExportReport(
    const QString& path, int exported, const QStringList& leftOut)
{
    QStringList lines { tr("Exported %1 units to:").arg(exported), path };
    if (!leftOut.isEmpty())
        lines << QString() << tr("Left out, holding a control character the format cannot carry:")
              << ListedAtMost(leftOut);
    m_form.Message(Prompt(lines), MessageBox::Information, tr("Export for translation"));
}

void InterchangeCommands::ShowInterchangeFailure(
    Interchange way, const QString& path, const QString& reason)
{
    const bool exporting = way == Export;
    m_form.Message(Prompt({ exporting ? tr("Not exported:") : tr("Not imported:"), path, reason }),
        MessageBox::Critical, exporting ? tr("Export for translation") : tr("Import translations"));
}

// The units' values go into the table by key as one step of undo, saved as any edit is; nothing
// is written to disk here.
void InterchangeCommands::ImportTranslations()
{
    // Committing first makes the table's value, and so each change's Before text, match what Text4
    // showed.
    m_form.m_navigation->CommitEdit();
    const std::optional<QString> path
        = m_form.m_messages.AskImportFile(&m_form, InterchangePathFor(m_form.Text2.Text()));
    if (!path)
        return;
    const std::optional<TranslationDocument> document = ReadDocumentOrSay(*path);
    if (!document)
        return;
    const ImportedUnits matched = MatchUnits(
        *document, m_form.m_table.OriginalLines().Lines(), m_form.m_table.NewFormat().Encoding);
    // The list starts with the units MatchUnits could not place; ImportedLines adds those whose
    // row holds another key.
    QList<RefusedUnit> refused = matched.Refused;
    const QList<ImportedLine> lines = ImportedLines(m_form.m_table, matched.Values, refused);
    ApplyImportedLines(lines);
    ShowImportReport(*path, lines, refused);
}

std::optional<TranslationDocument> InterchangeCommands::ReadDocumentOrSay(const QString& path)
{
    const std::optional<InterchangeFormat> format = FormatOfPath(path);
    if (!format) {
        ShowInterchangeFailure(Import, path, NoInterchangeSuffix());
        return std::nullopt;
    }
    const std::optional<QByteArray> bytes = ReadBytes(path);
    if (!bytes) {
        ShowInterchangeFailure(Import, path, tr("The file cannot be read."));
        return std::nullopt;
    }
    const DocumentRead read = ReadDocument(*bytes, *format);
    if (!read.Ok()) {
        // The parser's line number and message become the reason, as "Line %1: %2".
        ShowInterchangeFailure(
            Import, path, tr("Line %1: %2").arg(QString::number(read.ErrorLine), read.Error));
        return std::nullopt;
    }
    return read.Document;
}

void InterchangeCommands::ApplyImportedLines(const QList<ImportedLine>& lines)
{
    // With no lines, no macro begins, so the undo stack gains no empty step.
    if (lines.isEmpty())
        return;
    // The macro groups every LineChange, so one Undo takes back the whole import.
    m_form.m_undo.beginMacro(tr("Import translations"));
    for (const ImportedLine& line : lines)
        m_form.m_undo.push(
            new LineChange(m_form.m_table, line.Row, line.Before, line.After, LineChange::Commit));
    m_form.m_undo.endMacro();
    // Text3 and Text4 may show a row the import changed; the shown entry is passed on so that they
    // can show it anew.
    m_form.m_lineCommands->ShownLineChanged(m_form.m_navigation->ShownEntry());
}

void InterchangeCommands::ShowImportReport(
    const QString& path, const QList<ImportedLine>& lines, const QList<RefusedUnit>& refused)
{
    QStringList imported;
    for (const ImportedLine& line : lines)
        imported.append(line.Id);
    QStringList notWritten;
    for (const RefusedUnit& unit : refused)
        notWritten.append(
            tr("%1 (line %2): %3").arg(unit.Id, QString::number(unit.FileLine), unit.Reason));
    QStringList prompt { tr("%1 values imported from:").arg(lines.size()), path };
    prompt << ListedAtMost(imported);
    if (!refused.isEmpty())
        prompt << QString() << tr("Not written:") << ListedAtMost(notWritten);
    // Any refused unit turns the report into a warning.
    m_form.Message(Prompt(prompt),
        refused.isEmpty() ? MessageBox::Information : MessageBox::Exclamation,
        tr("Import translations"));
}
