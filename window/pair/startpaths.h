#pragma once

#include <QString>
#include <QStringList>
#include <optional>

struct PairPaths {
    QString Original;
    QString Translation;
};

// `ORIGINAL --translation TRANSLATION`, also with -t or --translation=TRANSLATION and with the
// option first; nothing for any other command line, which names the original alone, whole.
std::optional<PairPaths> PairFromArguments(const QStringList& arguments);
