/*
 * Lays out and reads back a test tree under a QTemporaryDir. The text helpers go through QDir and
 * QFile with QString names. The raw helpers build byte paths with rawPath and call POSIX directly,
 * so names that are not UTF-8 can be made and read. At destruction the file-system service removes
 * the tree first, and QTemporaryDir then removes whatever remains.
 */
#include "support/TempTree.h"

#include "support/PathActions.h"

#include "platform/LocalFileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kolvex::test {

TempTree::TempTree() {
    m_dir.setAutoRemove(true);
}

// QTemporaryDir cannot remove a name that is not UTF-8; the file-system service can.
TempTree::~TempTree() {
    // removeTreePath opens the root's parent and takes the root's present state; its result is
    // ignored.
    LocalFileSystem fs;
    if (m_dir.isValid())
        removeTreePath(fs, m_dir.path());
}

QString TempTree::file(const QString& relative, const QByteArray& content, const QDateTime& modified) const {
    const QString full = path(relative);
    // Missing parent folders are made first, so nested paths work; a failed open still returns the
    // path, with no file written.
    QDir().mkpath(QFileInfo(full).path());
    QFile file(full);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(content);
        file.flush();  // a later flush would stamp the file with the current time again
        if (modified.isValid())
            file.setFileTime(modified, QFileDevice::FileModificationTime);
    }
    return full;
}

QString TempTree::folder(const QString& relative) const {
    const QString full = path(relative);
    QDir().mkpath(full);
    return full;
}

QString TempTree::symlink(const QString& relative, const QString& target) const {
    const QString full = path(relative);
    QDir().mkpath(QFileInfo(full).path());
    QFile::link(target, full);
    return full;
}

bool TempTree::exists(const QString& relative) const {
    const QFileInfo info(path(relative));
    // exists() follows links, so a link that points nowhere counts only through isSymLink.
    return info.exists() || info.isSymLink();
}

QStringList TempTree::names(const QString& relative) const {
    QDir dir(relative.isEmpty() ? root() : path(relative));
    // Hidden and System bring in dot-names, broken links and special files too.
    QStringList result = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    result.sort();
    return result;
}

QByteArray TempTree::read(const QString& relative) const {
    QFile file(path(relative));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray TempTree::rawPath(const QByteArray& relative) const {
    const QByteArray root = QFile::encodeName(m_dir.path());
    return relative.isEmpty() ? root : root + '/' + relative;
}

bool TempTree::rawFile(const QByteArray& relative, const QByteArray& content) const {
    const int fd = ::open(rawPath(relative).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    // A short write counts as failure, and close runs and is checked either way.
    const bool written = ::write(fd, content.constData(), size_t(content.size())) == content.size();
    return ::close(fd) == 0 && written;
}

bool TempTree::rawFolder(const QByteArray& relative) const {
    return ::mkdir(rawPath(relative).constData(), 0755) == 0;
}

QList<QByteArray> TempTree::rawNames(const QByteArray& relative) const {
    QList<QByteArray> names;
    DIR* dir = ::opendir(rawPath(relative).constData());
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names.append(name);
    }
    ::closedir(dir);
    // readdir gives no set order, so the names are sorted bytewise.
    std::sort(names.begin(), names.end());
    return names;
}

QByteArray TempTree::rawRead(const QByteArray& relative) const {
    QFile file;
    const int fd = ::open(rawPath(relative).constData(), O_RDONLY | O_CLOEXEC);
    // With AutoCloseHandle the QFile owns fd; if the wrap fails, fd is closed here.
    if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0)
            ::close(fd);
        return {};
    }
    return file.readAll();
}

}  // namespace kolvex::test
