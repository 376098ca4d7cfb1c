#pragma once

#include <QString>

class TranslationTable;

struct FindQuery {
    QString Text;
    bool MatchCase = false;
    bool WholeWords = false;
};

// Searches the entries after (or before) `from`, wrapping at the ends, and gives the index found
// or -1. An entry matches when its key, original value or translation holds the text.
int FindEntry(const TranslationTable& table, const FindQuery& query, int from, bool forward);

// The nearest entry after (or before) `from` that still needs work of any kind, as its marker in
// the list says, wrapping. -1 when none needs work.
int FindToDo(const TranslationTable& table, int from, bool forward);

// The nearest entry after (or before) `from` with a problem the checks found, wrapping, or -1.
int FindProblem(const TranslationTable& table, int from, bool forward);

// The entry a person names by its line number (from 1) or its key (exact, else ignoring case),
// or -1.
int FindLineOrKey(const TranslationTable& table, const QString& lineOrKey);
