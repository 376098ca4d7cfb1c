/*
 * Picks a glossary format from a path's suffix and passes reading and writing on to the TBX, CSV
 * or TSV code, so callers get one GlossaryRead whatever the file. ReadGlossaryFile opens the file
 * itself and puts the path in front of any error it or the reader reports.
 */
#include "glossaryfile.h"

#include "tbx.h"
#include "termtables.h"

#include <QFile>
#include <QFileInfo>

GlossaryFormat GlossaryFormatOf(const QString& path)
{
    // The suffix is lowered first, so "Terms.TBX" counts as TBX. A path with no suffix gives an
    // empty one and so falls through to TSV.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("tbx") || suffix == QLatin1String("xml"))
        return GlossaryFormat::Tbx;
    if (suffix == QLatin1String("csv"))
        return GlossaryFormat::Csv;
    return GlossaryFormat::Tsv;
}

GlossaryRead ReadGlossary(QIODevice& device, GlossaryFormat format, const LanguagePair& languages)
{
    switch (format) {
    case GlossaryFormat::Tbx:
        return ReadTbx(device, languages.Source);
    case GlossaryFormat::Csv:
        return ReadCsv(device, languages);
    case GlossaryFormat::Tsv:
        break;
    }
    return ReadTsv(device, languages);
}

void WriteGlossary(QIODevice& device, GlossaryFormat format, const GlossaryTerms& terms)
{
    switch (format) {
    case GlossaryFormat::Tbx:
        WriteTbx(device, terms);
        return;
    case GlossaryFormat::Csv:
        WriteCsv(device, terms);
        return;
    case GlossaryFormat::Tsv:
        break;
    }
    WriteTsv(device, terms);
}

GlossaryRead ReadGlossaryFile(const QString& path, const LanguagePair& languages)
{
    QFile file(path);
    // An open failure returns at once with no terms, and its message already carries the path, so
    // it is not prefixed twice.
    if (!file.open(QIODevice::ReadOnly))
        return { {}, path + QStringLiteral(": ") + file.errorString() };
    GlossaryRead read = ReadGlossary(file, GlossaryFormatOf(path), languages);
    if (!read.Error.isEmpty())
        read.Error = path + QStringLiteral(": ") + read.Error;
    return read;
}
