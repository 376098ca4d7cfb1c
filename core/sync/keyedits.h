#pragma once

#include "editedlines.h"
#include "inifile.h"
#include "keypairing.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <optional>

// A translation's lines as read and the edits made to them, paired with the original by key. The
// translation keeps its own layout: an edit changes one line, inserts one or removes one, and
// every other line stays where it was.
class KeyEdits {
public:
    KeyEdits(const QStringList& originalLines, const QStringList& translationLines);

    const KeyPairing& Pairing() const { return m_pairing; }
    const QStringList& OriginalLines() const { return m_original; }
    const QStringList& ReadLines() const { return m_read; }

    // Translation line `line` as it stands now, removed or not.
    QString Line(int line) const;
    // Writes `text` in place of translation line `line`; the line as read takes back the change.
    void SetLine(int line, const QString& text);
    // Writes `value` after the first "=" of translation line `line`: its key part stays as the
    // translator wrote it, blanks and all.
    void SetValue(int line, const QString& value);
    void Remove(int line);
    void Restore(int line);
    bool Removed(int line) const { return m_removed.contains(line); }

    // Gives original key line `originalLine`, whose key the translation lacks, a line of its own:
    // the original's key part and `value`.
    void Insert(int originalLine, const QString& value);
    void TakeBackInsert(int originalLine);
    // The line inserted for original line `originalLine`, if there is one.
    std::optional<QString> Inserted(int originalLine) const;

    bool Changed() const;
    // The translation's lines with the edits made. An inserted line stands after the translation's
    // line of the nearest key before it in the original's section, or at the start of the
    // section; a section the translation lacks is added, header first, at its end.
    EditedLines Result() const;

private:
    struct Place;
    Place PlaceOf(int originalLine, const QMap<int, Place>& placed) const;

    QStringList m_original;
    QStringList m_read;
    IniFile m_originalFile;
    int m_firstEntry = 0;
    KeyPairing m_pairing;
    QHash<int, QString> m_changed;
    QSet<int> m_removed;
    // By original line, so that lines inserted at one place keep the original's order.
    QMap<int, QString> m_inserted;
};
