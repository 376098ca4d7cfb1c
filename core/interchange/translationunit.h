#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// How far a unit's translation has come, as translation tools mark it.
enum class UnitState {
    // Missing, or still the original's text: an import leaves the value as it is.
    NeedsTranslation,
    // Translated from an original text that has changed since.
    NeedsReview,
    Translated,
};

// One key of a pair as a translation tool sees it: texts without the blanks around the value,
// escapes and placeholders as the file has them.
struct TranslationUnit {
    // "[Section]Key"; a repeated key is made unique with "#2", "#3" and so on.
    QString Id;
    QString Source;
    QString Target;
    UnitState State = UnitState::NeedsTranslation;
    // The original's comment lines just above the key, without their ";" or "#".
    QStringList Notes;
    // The original's text the translation was made from, where it differs from Source.
    QString PreviousSource;
    // 1-based line of the unit in the file it was read from; 0 for a unit made from a pair.
    int FileLine = 0;
};

// A pair as one file for translation tools.
struct TranslationDocument {
    // The translation's file name.
    QString FileName;
    // Language tags such as "en" or "pt-BR"; "und" when a file does not say.
    QString SourceLanguage;
    QString TargetLanguage;
    QList<TranslationUnit> Units;
};

// A file for translation tools as read: the units, or why it cannot be read.
struct DocumentRead {
    TranslationDocument Document;
    QString Error;
    // 1-based line of the error in the file.
    int ErrorLine = 0;

    bool Ok() const { return Error.isEmpty(); }
};
