#pragma once

#include "platform/LocalFileSystem.h"

#include <QSet>

#include <functional>
#include <mutex>

namespace kolvex::test {

// The local file system, except for the paths a test says must fail: the failures that root
// cannot provoke on a real folder (a file that cannot be deleted, a folder that cannot be read).
// Paths are compared without a trailing "/". A test can also change the real folders at the
// moment between judging an item and acting on it (beforeChange).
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
    // Every move into the folder fails (a full volume).
    void failMovingInto(const QString& folder) { m_moveInto.insert(clean(folder)); }
    void failFreeSpace() { m_freeSpaceFails = true; }
    // Reports the path (and everything below it) to lie on a volume of that name.
    void setVolume(const QString& path, const QString& volume) { m_volumes.append({clean(path), volume}); }
    // Deletions run one at a time unless a test asks for several at once (then changedPaths
    // holds them in the order they happened).
    void setDeletionsAtOnce(int count) { m_deletionsAtOnce = count; }
    // Called with the path of each item right before a deleting or moving call acts on it, after
    // the operation judged it: the moment another program may change it. An item whose state is
    // checked just before another one is acted on (the copy a duplicate leaves) is handed over
    // right before that check.
    std::function<void(const QString& path)> beforeChange;

    bool walkFolder(const QString& folder, WalkRequest request, const WalkVisitor& visit) const override;
    bool walk(const OpenFolder& folder, WalkRequest request, const WalkVisitor& visit) const override;
    std::unique_ptr<ReadableFile> openForReading(const QString& path) const override;
    std::unique_ptr<ReadableFile> openForReadingIn(const OpenFolder& folder, QStringView name) const override;
    bool unchangedIn(const OpenFolder& folder, const QString& name, const ItemState& judged) const override;
    int deletionsAtOnce(const OpenFolder&) const override { return m_deletionsAtOnce; }
    Acted deleteIn(const OpenFolder& folder, const QString& name, const ItemState& judged) override;
    Acted removeEmptyFolderIn(const OpenFolder& folder, const QString& name, const ItemState& judged) override;
    Acted removeTreeIn(const OpenFolder& folder, const QString& name, const ItemState& judged) override;
    Acted trashIn(const OpenFolder& folder, const QString& name, const ItemState& judged, const QString& shownPath,
                  QString* placedAt = nullptr) override;
    Acted moveIn(const OpenFolder& from, const QString& name, const ItemState& judged, const OpenFolder& to,
                 const QString& newName) override;
    bool createFolderIn(const OpenFolder& folder, const QString& name) override;
    bool createFileIn(const OpenFolder& folder, const QString& name, const QByteArray& content) override;
    std::optional<qint64> freeSpace(const QString& path) const override;
    QString volumeOf(const QString& path) const override;

    // Every path handed to a deleting or moving call, in order, whether it failed or not.
    QStringList changedPaths;

private:
    static QString clean(const QString& path);
    // Records the change and gives the test its moment; the path of the item acted on.
    QString aboutToChange(const OpenFolder& folder, const QString& name);

    LocalFileSystem m_local;
    QSet<QString> m_list, m_read, m_delete, m_trash, m_create, m_move, m_moveInto;
    QList<std::pair<QString, QString>> m_volumes;
    bool m_freeSpaceFails = false;
    int m_deletionsAtOnce = 1;
    std::mutex m_changes;
};

}  // namespace kolvex::test
