/*
 * Finds or makes the folder for this user's sockets and locks, and accepts the fallback folder
 * only after checking its type, owner and mode.
 */
#include "app/RuntimeFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

namespace kolvex {

std::optional<QString> userRuntimeFolder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
        return runtime;
    const QString folder = QDir::tempPath() + QStringLiteral("/kolvex-") + QString::number(::getuid());
    const QByteArray name = QFile::encodeName(folder);
    // EEXIST is accepted because the existing entry is checked just below.
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
        return std::nullopt;
    // lstat: a link planted under this name by someone else is refused, not followed.
    struct stat info = {};
    // Any group or other permission bit refuses the folder: mode 0755 gives 0755 & 077 = 055,
    // which is not 0.
    if (::lstat(name.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid() ||
        (info.st_mode & 077) != 0)
        return std::nullopt;
    return folder;
}

}  // namespace kolvex
