/*
 * Binds the folder over itself, then remounts that bind read-only, because Linux ignores MS_RDONLY
 * on a first bind.
 */
#include "support/ReadOnlyMount.h"

#include <QFile>

#include <sys/mount.h>

namespace kolvex::test {

ReadOnlyMount::ReadOnlyMount(QString folder) : m_folder(std::move(folder)) {
    const QByteArray path = QFile::encodeName(m_folder);
    if (::mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) != 0)
        return;
    if (::mount(nullptr, path.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
        ::umount2(path.constData(), MNT_DETACH);
        return;
    }
    m_mounted = true;
}

ReadOnlyMount::~ReadOnlyMount() {
    if (m_mounted)
        ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
}

}  // namespace kolvex::test
