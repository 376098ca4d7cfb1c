#include "filestamp.h"
#include "form1.h"
#include "importedlines.h"
#include "interchangeformat.h"
#include "languagefile.h"
#include "linechange.h"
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
    QStringList lines = names.first(qMin(names.size(), ListedNames));
    if (names.size() > ListedNames)
        lines.append(Form1::tr("\u2026 and %1 more.").arg(names.size() - ListedNames));
    return lines;
}

// Where the dialogs start: beside the translation, named after it.
QString InterchangePathFor(const QString& translationPath)
{
    const QFileInfo translation(translationPath);
    return translation.dir().filePath(translation.completeBaseName() + QStringLiteral(".xlf"));
}

QString NoInterchangeSuffix()
{
    return Form1::tr("The file's name must end in .xlf, .xliff or .po.");
}

} // namespace

// The pair as shown, edits not saved yet included, written as the command line's export writes
// it; the translation's own file is left as it is.
void Form1::ExportForTranslation()
{
    CommitEdit();
    const std::optional<QString> path
        = m_messages.AskExportFile(this, InterchangePathFor(Text2.Text()));
    if (!path)
        return;
    const std::optional<InterchangeFormat> format = FormatOfPath(*path);
    if (!format) {
        ShowInterchangeFailure(Export, *path, NoInterchangeSuffix());
        return;
    }
    if (SameFile(*path, Text1.Text()) || SameFile(*path, Text2.Text())) {
        ShowInterchangeFailure(Export, *path, tr("It is a file of the pair; choose another one."));
        return;
    }
    TranslationDocument document = ExportPairFiles(Text1.Text(), m_table.OriginalLines().Lines(),
        Text2.Text(), m_table.EditedTranslation().Lines, m_previousOriginal);
    const QStringList leftOut = LeaveOutUncarried(document, *format);
    const WrittenFile written
        = WriteFileSafely(*path, WriteDocument(document, *format, QDateTime::currentDateTimeUtc()));
    if (!written.Ok()) {
        ShowInterchangeFailure(Export, *path, written.Error);
        return;
    }
    ShowExportReport(*path, int(document.Units.size()), leftOut);
}

void Form1::ShowExportReport(const QString& path, int exported, const QStringList& leftOut)
{
    QStringList lines { tr("Exported %1 units to:").arg(exported), path };
    if (!leftOut.isEmpty())
        lines << QString() << tr("Left out, holding a control character the format cannot carry:")
              << ListedAtMost(leftOut);
    Message(Prompt(lines), MessageBox::Information, tr("Export for translation"));
}

void Form1::ShowInterchangeFailure(Interchange way, const QString& path, const QString& reason)
{
    const bool exporting = way == Export;
    Message(Prompt({ exporting ? tr("Not exported:") : tr("Not imported:"), path, reason }),
        MessageBox::Critical, exporting ? tr("Export for translation") : tr("Import translations"));
}

// The units' values go into the table by key as one step of undo, saved as any edit is; nothing
// is written to disk here.
void Form1::ImportTranslations()
{
    CommitEdit();
    const std::optional<QString> path
        = m_messages.AskImportFile(this, InterchangePathFor(Text2.Text()));
    if (!path)
        return;
    const std::optional<TranslationDocument> document = ReadDocumentOrSay(*path);
    if (!document)
        return;
    const ImportedUnits matched
        = MatchUnits(*document, m_table.OriginalLines().Lines(), m_table.NewFormat().Encoding);
    QList<RefusedUnit> refused = matched.Refused;
    const QList<ImportedLine> lines = ImportedLines(m_table, matched.Values, refused);
    ApplyImportedLines(lines);
    ShowImportReport(*path, lines, refused);
}

std::optional<TranslationDocument> Form1::ReadDocumentOrSay(const QString& path)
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
        ShowInterchangeFailure(
            Import, path, tr("Line %1: %2").arg(QString::number(read.ErrorLine), read.Error));
        return std::nullopt;
    }
    return read.Document;
}

void Form1::ApplyImportedLines(const QList<ImportedLine>& lines)
{
    if (lines.isEmpty())
        return;
    m_undo.beginMacro(tr("Import translations"));
    for (const ImportedLine& line : lines)
        m_undo.push(new LineChange(m_table, line.Row, line.Before, line.After, LineChange::Commit));
    m_undo.endMacro();
    ShownLineChanged(m_shownEntry);
}

void Form1::ShowImportReport(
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
    Message(Prompt(prompt), refused.isEmpty() ? MessageBox::Information : MessageBox::Exclamation,
        tr("Import translations"));
}
