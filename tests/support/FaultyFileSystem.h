#pragma once

#include "platform/LocalFileSystem.h"

#include <QSet>

namespace kolvex::test {

// The local file system, except for the paths a test says must fail: the failures that root
// cannot provoke on a real folder (a file that cannot be deleted, a folder that cannot be read).
// Paths are compared without a trailing "/".
class FaultyFileSystem final : public ForwardingFileSystem {
public:
    FaultyFileSystem() : ForwardingFileSystem(m_local) {}

    void failListing(const QString& folder) { m_list.insert(clean(folder)); }
    void failReading(const QString& file) { m_read.insert(clean(file)); }
    void failDeleting(const QString& path) { m_delete.insert(clean(path)); }
    void failTrashing(const QString& path) { m_trash.insert(clean(path)); }
    void failCreating(const QString& path) { m_create.insert(clean(path)); }
    // A move fails when its source or its target is named.
    void failMoving(const QString& path) { m_move.insert(clean(path)); }
    void failFreeSpace() { m_freeSpaceFails = true; }
    // Reports the path (and everything below it) to lie on a volume of that name.
    void setVolume(const QString& path, const QString& volume) { m_volumes.append({clean(path), volume}); }

    std::optional<QList<DirEntry>> listFiles(const QString& folder) const override;
    std::optional<QList<DirEntry>> listFolders(const QString& folder) const override;
    std::unique_ptr<QIODevice> openForReading(const QString& path) const override;
    bool deleteFile(const QString& path) override;
    bool deleteFolder(const QString& path) override;
    bool removeEmptyFolder(const QString& path) override;
    bool deleteFileIn(const OpenFolder& folder, const QString& name) override;
    bool moveToTrash(const QString& path) override;
    bool createFolder(const QString& path) override;
    bool moveFile(const QString& from, const QString& to) override;
    bool moveFolder(const QString& from, const QString& to) override;
    std::optional<qint64> freeSpace(const QString& path) const override;
    QString volumeOf(const QString& path) const override;

    // Every path handed to a deleting or moving call, in order, whether it failed or not.
    QStringList changedPaths;

private:
    static QString clean(const QString& path);

    LocalFileSystem m_local;
    QSet<QString> m_list, m_read, m_delete, m_trash, m_create, m_move;
    QList<std::pair<QString, QString>> m_volumes;
    bool m_freeSpaceFails = false;
};

}  // namespace kolvex::test
