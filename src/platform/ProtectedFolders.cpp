/*
 * Decides whether a folder is one that deleting operations must refuse to work in. It compares the
 * folder, with its links resolved, against three groups: a fixed list of top-level system folders
 * plus any other top-level lib* folder found under the root, the home folder, and the given user
 * folder. Each guarded place is compared both cleaned and resolved, so a link that points at a
 * guarded folder counts as that folder.
 */
#include "platform/ProtectedFolders.h"

#include "platform/NativeNames.h"

#include <QDir>

#include <climits>
#include <cstdlib>
#include <memory>

namespace kolvex {
namespace {

// The path with its links resolved when it exists, else cleaned as written.
QString canonical(const QString& path) {
    if (path.isEmpty())
        return {};
    // realpath allocates the result itself, and std::free releases it. It returns null for a path
    // that does not exist, which then falls back to plain cleaning.
    const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(toNativeName(path).constData(), nullptr),
                                                               &std::free);
    return resolved ? fromNativeName(resolved.get()) : QDir::cleanPath(path);
}

// A top-level folder named lib..., as the system folders /lib, /lib32, /lib64 and /libx32 are.
bool isTopLevelLib(const QString& cleanPath) {
    // One slash means the leading one only: "/lib64" counts, "/lib/x" does not, and a cleaned
    // "/lib/" has become "/lib".
    return cleanPath.startsWith(QStringLiteral("/lib")) && cleanPath.count(u'/') == 1;
}

}  // namespace

QStringList systemFolders() {
    QStringList folders{QStringLiteral("/"),      QStringLiteral("/usr"),   QStringLiteral("/etc"),
                        QStringLiteral("/bin"),   QStringLiteral("/boot"),  QStringLiteral("/opt"),
                        QStringLiteral("/sbin"),  QStringLiteral("/var"),   QStringLiteral("/srv"),
                        QStringLiteral("/proc"),  QStringLiteral("/sys"),   QStringLiteral("/dev"),
                        QStringLiteral("/run"),   QStringLiteral("/lib"),   QStringLiteral("/lib32"),
                        QStringLiteral("/lib64"), QStringLiteral("/libx32")};
    // Lists the root's actual lib* entries, so a system's own extra library folder is guarded even
    // though the list above does not name it.
    for (const QString& name :
         QDir(QStringLiteral("/")).entryList({QStringLiteral("lib*")}, QDir::AllDirs | QDir::System))
        if (!folders.contains(u'/' + name))
            folders.append(u'/' + name);
    return folders;
}

bool isProtectedFolder(const QString& folder, const QString& userFolder) {
    // A relative path is never protected.
    if (!folder.startsWith(u'/'))
        return false;
    const QString target = canonical(folder);
    // Both the written and the resolved form are tested, so a top-level lib link that resolves
    // elsewhere still counts.
    if (isTopLevelLib(QDir::cleanPath(folder)) || isTopLevelLib(target))
        return true;
    QStringList guarded = systemFolders();
    guarded << QDir::homePath() << userFolder;
    for (const QString& place : std::as_const(guarded))
        if (!place.isEmpty() && (QDir::cleanPath(place) == target || canonical(place) == target))
            return true;
    return false;
}

}  // namespace kolvex
