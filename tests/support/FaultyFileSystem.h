#pragma once

#include "platform/LocalFileSystem.h"

#include <QSet>

#include <mutex>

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
    // A folder or a file that cannot be made.
    void failCreating(const QString& path) { m_create.insert(clean(path)); }
    // A move fails when its source or its target is named.
    void failMoving(const QString& path) { m_move.insert(clean(path)); }
    void failFreeSpace() { m_freeSpaceFails = true; }
    // Reports the path (and everything below it) to lie on a volume of that name.
    void setVolume(const QString& path, const QString& volume) { m_volumes.append({clean(path), volume}); }
    // Deletions run one at a time unless a test asks for several at once (then changedPaths
    // holds them in the order they happened).
    void setDeletionsAtOnce(int count) { m_deletionsAtOnce = count; }

    bool walkFolder(const QString& folder, WalkRequest request, const WalkVisitor& visit) const override;
    std::unique_ptr<ReadableFile> openForReading(const QString& path) const override;
    std::unique_ptr<ReadableFile> openForReadingIn(const OpenFolder& folder, const QString& name) const override;
    int deletionsAtOnce(const OpenFolder&) const override { return m_deletionsAtOnce; }
    bool deleteFile(const QString& path) override;
    bool deleteFolder(const QString& path) override;
    bool removeEmptyFolder(const QString& path) override;
    bool deleteFileIn(const OpenFolder& folder, const QString& name) override;
    bool moveToTrash(const QString& path) override;
    bool createFolder(const QString& path) override;
    bool createFile(const QString& path, const QByteArray& content) override;
    bool moveFile(const QString& from, const QString& to) override;
    bool moveFolder(const QString& from, const QString& to) override;
    std::optional<qint64> freeSpace(const QString& path) const override;
    QString volumeOf(const QString& path) const override;

    // Every path handed to a deleting or moving call, in order, whether it failed or not.
    QStringList changedPaths;

private:
    static QString clean(const QString& path);
    void recordChange(const QString& path);

    LocalFileSystem m_local;
    QSet<QString> m_list, m_read, m_delete, m_trash, m_create, m_move;
    QList<std::pair<QString, QString>> m_volumes;
    bool m_freeSpaceFails = false;
    int m_deletionsAtOnce = 1;
    std::mutex m_changes;
};

}  // namespace kolvex::test
