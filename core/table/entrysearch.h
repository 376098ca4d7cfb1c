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

// The next (or previous) entry that still needs work, wrapping: one not translated yet is
// preferred, then one whose key differs, then one with a problem. -1 when none needs work.
int FindToDo(const TranslationTable& table, int from, bool forward);

// The entry a person names by its line number (from 1) or its key (exact, else ignoring case),
// or -1.
int FindLineOrKey(const TranslationTable& table, const QString& lineOrKey);
