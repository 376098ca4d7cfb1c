#pragma once

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>

// One value translated once: what the memory keeps and offers again.
struct MemoryUnit {
    QString Original;
    QString Translation;
    // Language codes as the language detection gives them ("de", "pt_BR"); empty when unknown.
    QString SourceLanguage;
    QString TargetLanguage;
    // The key the value stood under, and the translation file it came from.
    QString Key;
    QString File;
    QDateTime Changed;
    // The section the key stood in: one file may use a key in many sections.
    QString Section;
};

// Values of language files are words and sentences. A longer text (a licence, a 20 MB value of
// a hostile file) is neither kept nor compared character by character: it would cost seconds
// and offer nothing.
constexpr qsizetype LongestRememberedText = 4000;

// Which language pair a lookup or an export is about; an empty code stands for any language.
struct LanguagePair {
    QString Source;
    QString Target;
};

// A unit the memory offers for a text, with how close its original comes to that text.
struct Suggestion {
    int Percent = 0;
    MemoryUnit Unit;
};

using Suggestions = QList<Suggestion>;

Q_DECLARE_METATYPE(LanguagePair)
