/*
 * Gives each keyed line an id in the keys' order, so the same file always yields the same ids.
 */
#include "unitids.h"

#include <QSet>

QStringList UnitIds(const QList<KeyedLine>& keys)
{
    QStringList ids;
    ids.reserve(keys.size());
    QSet<QString> given;
    for (const KeyedLine& key : keys) {
        const QString name = u'[' + key.Section + u']' + key.Key;
        QString id = name;
        // A name already given takes the first free number from 2 up: a third "[S]K" becomes
        // "[S]K#3".
        for (int repeat = 2; given.contains(id); ++repeat)
            id = name + u'#' + QString::number(repeat);
        given.insert(id);
        ids.append(id);
    }
    return ids;
}
