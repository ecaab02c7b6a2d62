/*
 * Looks up the effective user's login name in the password database with the reentrant getpwuid_r
 * and decodes it with Qt's local file-name encoding.
 */
#include "platform/Account.h"

#include <QFile>

#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace kolvex {

std::optional<QString> accountName() {
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when the system sets no size limit, and a 16384-byte buffer is then used.
    std::vector<char> buffer(size > 0 ? size : 16384);
    struct passwd entry;
    struct passwd* found = nullptr;
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_name)
        return std::nullopt;
    const QString name = QFile::decodeName(found->pw_name);
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

}  // namespace kolvex
