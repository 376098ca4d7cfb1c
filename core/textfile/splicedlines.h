#pragma once

#include "textformat.h"

enum class Splice {
    // The format has no source bytes, or its encoding cannot be cut at line ends.
    NotPossible,
    // A changed line holds a character the encoding cannot store.
    CannotStore,
    Done,
};

// Writes the lines in the format by copying the source bytes of each line that is still what
// was read, and encoding only the lines that changed. A line's bytes are the same whether copied
// or encoded again: the file was read only where its bytes decode exactly.
// `ranges` gets where each line's text lies in the bytes written.
Splice EncodeSpliced(const QStringList& lines, const FileFormat& format, QByteArray& bytes,
    QVector<QPair<qsizetype, qsizetype>>& ranges);
