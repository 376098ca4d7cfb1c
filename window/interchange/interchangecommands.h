#pragma once

#include <QCoreApplication>
#include <optional>

class Form1;
struct ImportedLine;
struct RefusedUnit;
struct TranslationDocument;

// The pair out to translation tools (XLIFF or PO) and their translations back in by key, as one
// step of undo.
class InterchangeCommands {
    Q_DECLARE_TR_FUNCTIONS(InterchangeCommands)
public:
    explicit InterchangeCommands(Form1& form);

    void ExportForTranslation();
    void ImportTranslations();

private:
    enum Interchange {
        Export,
        Import
    };
    void ShowExportReport(const QString& path, int exported, const QStringList& leftOut);
    std::optional<TranslationDocument> ReadDocumentOrSay(const QString& path);
    void ApplyImportedLines(const QList<ImportedLine>& lines);
    void ShowImportReport(
        const QString& path, const QList<ImportedLine>& lines, const QList<RefusedUnit>& refused);
    void ShowInterchangeFailure(Interchange way, const QString& path, const QString& reason);

    Form1& m_form;
};
