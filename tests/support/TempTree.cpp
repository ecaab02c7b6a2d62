#include "support/TempTree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kolvex::test {

TempTree::TempTree() { m_dir.setAutoRemove(true); }

QString TempTree::file(const QString& relative, const QByteArray& content, const QDateTime& modified) const {
    const QString full = path(relative);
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
    return info.exists() || info.isSymLink();
}

QStringList TempTree::names(const QString& relative) const {
    QDir dir(relative.isEmpty() ? root() : path(relative));
    QStringList result = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    result.sort();
    return result;
}

QByteArray TempTree::read(const QString& relative) const {
    QFile file(path(relative));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace kolvex::test
