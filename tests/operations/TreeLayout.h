#pragma once

#include "support/TempTree.h"

#include <QStringList>

namespace kolvex::test {

// Lays out files described as "name=content@yyyy-MM-dd hh:mm:ss" (content and time optional;
// a name ending in "/" is a folder) under the folder `under` of the tree.
inline void layOut(const TempTree& tree, const QString& under, const QStringList& entries) {
    for (const QString& entry : entries) {
        QString rest = entry;
        QDateTime modified;
        if (const qsizetype at = rest.indexOf(u'@'); at >= 0) {
            modified = QDateTime::fromString(rest.mid(at + 1), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
            rest.truncate(at);
        }
        const qsizetype equals = rest.indexOf(u'=');
        const QString name = equals < 0 ? rest : rest.left(equals);
        if (name.endsWith(u'/'))
            tree.folder(under + u'/' + name);
        else
            tree.file(under + u'/' + name, equals < 0 ? QByteArray() : rest.mid(equals + 1).toUtf8(), modified);
    }
}

}  // namespace kolvex::test
