/*
 * Mounts a size-limited tmpfs over the folder, without setuid or device files; fill() then uses up
 * its space through one appended filler file.
 */
#include "support/SmallDisk.h"

#include <QFile>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>
#include <cerrno>

namespace kolvex::test {

SmallDisk::SmallDisk(QString folder, int kibibytes) : m_folder(std::move(folder)) {
    // For the default of 64 this reads size=64k,mode=0755.
    const QByteArray options = "size=" + QByteArray::number(kibibytes) + "k,mode=0755";
    m_mounted = ::mount("tmpfs", QFile::encodeName(m_folder).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                        options.constData()) == 0;
}

SmallDisk::~SmallDisk() {
    if (m_mounted)
        ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
}

void SmallDisk::fill() const {
    const QByteArray path = QFile::encodeName(m_folder + QStringLiteral("/.filler"));
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    const QByteArray page(4096, 'f');
    while (::write(fd, page.constData(), size_t(page.size())) > 0) {
    }
    // The page writes stop at the first failure; single bytes then take what room is left in the
    // filler's last page.
    while (::write(fd, "f", 1) > 0) {
    }
    ::close(fd);
}

}  // namespace kolvex::test
