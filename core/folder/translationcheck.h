#pragma once

#include "entrychecks.h"
#include "language.h"
#include "loadpair.h"
#include "pairfindings.h"
#include "progress.h"

#include <QHash>
#include <functional>
#include <optional>

class TranslationTable;

// What a front end checks of a loaded pair beyond its own findings: what the memory says of its
// consistency, a glossary, a dictionary.
struct FurtherChecks {
    // One original translated two ways, by row: notes, no problems.
    QHash<int, Problems> Consistency;
    // Adds the findings of one row and gives how many problems it found, those it said itself
    // included; none when empty.
    std::function<int(int row, QList<Finding>& findings)> Row;
};

struct TranslationCheckOptions {
    // The lines of the original the translations were made from, when one is named.
    std::optional<QStringList> PreviousOriginal;
    // Called once the pair is loaded, and may mark values of the table the same on purpose;
    // without it, the file's own consistency is checked.
    std::function<FurtherChecks(TranslationTable& table)> Further;
};

// One translation checked against its original, paired by key: what `check` prints of a file
// and the folder window shows in its row.
struct TranslationCheck {
    QString Path;
    // Why the pair could not be loaded: the original, the translation or both; empty when it was.
    QList<LoadFailure> Failures;
    Progress Counts;
    QList<Finding> Findings;
    // Values whose original changed since the previous original named.
    int OriginalsChanged = 0;
    bool SyncWouldLineUp = false;
    // As its name and lines tell, else as picked for the pair; unknown when none does.
    Language FileLanguage;
    // The translation's encoding, byte order mark and line ends, without its bytes.
    FileFormat Format;

    bool Ok() const { return Failures.isEmpty(); }
};

Q_DECLARE_METATYPE(TranslationCheck)

TranslationCheck CheckTranslation(const QString& originalPath, const QString& translationPath,
    const TranslationCheckOptions& options = {});
