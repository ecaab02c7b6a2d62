#pragma once

#include <QString>
#include <QStringList>

namespace kolvex {

// The top-level system folders no deleting operation may work in: the root and the folders the
// system itself lives in. Any top-level folder whose name starts with "lib" counts too.
QStringList systemFolders();

// Whether `folder` is, once its links, "." and ".." parts and trailing "/" are resolved, the root, a
// top-level system folder (or what one of them resolves to), the home folder itself or
// `userFolder` itself. Folders below them are not protected. A folder that does not exist is
// compared as written, cleaned of "." and ".." parts.
bool isProtectedFolder(const QString& folder, const QString& userFolder);

}  // namespace kolvex
