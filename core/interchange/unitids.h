#pragma once

#include "syncbykey.h"

// The id of each key, in order: "[Section]Key", and for a repeated name (or one that clashes
// with an id already given) the first free of "[Section]Key#2", "#3"... The ids of a file are
// unique and the same each time the same file is read.
QStringList UnitIds(const QList<KeyedLine>& keys);
