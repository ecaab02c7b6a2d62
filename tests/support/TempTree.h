#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace kolvex::test {

// A temporary folder with helpers to lay out files and folders in it.
class TempTree {
public:
    TempTree();
    ~TempTree();
    TempTree(const TempTree&) = delete;
    TempTree& operator=(const TempTree&) = delete;

    bool isValid() const { return m_dir.isValid(); }
    // The root folder, with or without a trailing "/".
    QString root() const { return m_dir.path(); }
    QString rootSlash() const { return m_dir.path() + u'/'; }
    QString path(const QString& relative) const { return m_dir.filePath(relative); }

    // Creates the file (and its folders) with that content and, when given, that modified time.
    QString file(const QString& relative, const QByteArray& content = {}, const QDateTime& modified = {}) const;
    QString folder(const QString& relative) const;
    QString symlink(const QString& relative, const QString& target) const;

    bool exists(const QString& relative) const;
    // Names directly inside a folder of the tree, sorted.
    QStringList names(const QString& relative = {}) const;
    QByteArray read(const QString& relative) const;

    // The same for names given as raw bytes, which need not be UTF-8 (QFile cannot make those).
    QByteArray rawPath(const QByteArray& relative) const;
    bool rawFile(const QByteArray& relative, const QByteArray& content = {}) const;
    bool rawFolder(const QByteArray& relative) const;
    // Names directly inside a folder of the tree, as bytes, sorted.
    QList<QByteArray> rawNames(const QByteArray& relative = {}) const;
    QByteArray rawRead(const QByteArray& relative) const;

private:
    QTemporaryDir m_dir;
};

}  // namespace kolvex::test
