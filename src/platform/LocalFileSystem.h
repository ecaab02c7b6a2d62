#pragma once

#include "platform/FileSystem.h"
#include "platform/StopCheck.h"

namespace kolvex {

// The file-system service on the local POSIX file system. A folder held open is a descriptor, and
// every change is made relative to it (unlinkat, renameat2, mkdirat, openat with O_NOFOLLOW), so
// that a folder swapped for a link after it was opened is never followed.
class LocalFileSystem final : public FileSystem {
public:
    // The two long single steps, removing a tree and copying a file to another volume, ask this
    // between entries and blocks and give up (the call fails) once it says stop, so that a stop
    // or an exit is not kept waiting. Set before any operation runs.
    void setStopCheck(StopCheck stopRequested) { m_stopCheck = std::move(stopRequested); }

    bool folderExists(const QString& path) const override;
    bool fileExists(const QString& path) const override;
    bool walkFolder(const QString& folder, WalkRequest request, const WalkVisitor& visit) const override;
    std::unique_ptr<ReadableFile> openForReading(const QString& path) const override;

    std::unique_ptr<OpenFolder> openFolder(const QString& path) const override;
    std::unique_ptr<OpenFolder> openFolderIn(const OpenFolder& folder, const QString& name) const override;
    bool walk(const OpenFolder& folder, WalkRequest request, const WalkVisitor& visit) const override;
    std::optional<ItemState> stateIn(const OpenFolder& folder, const QString& name) const override;
    std::optional<ItemState> stateOf(const OpenFolder& folder) const override;
    std::unique_ptr<ReadableFile> openForReadingIn(const OpenFolder& folder, QStringView name) const override;

    Acted deleteIn(const OpenFolder& folder, const QString& name, const ItemState& judged) override;
    Acted removeEmptyFolderIn(const OpenFolder& folder, const QString& name, const ItemState& judged) override;
    Acted removeTreeIn(const OpenFolder& folder, const QString& name, const ItemState& judged) override;
    Acted trashIn(const OpenFolder& folder, const QString& name, const ItemState& judged, const QString& shownPath,
                  QString* placedAt = nullptr) override;
    Acted moveIn(const OpenFolder& from, const QString& name, const ItemState& judged, const OpenFolder& to,
                 const QString& newName) override;
    // Deleting a file may wait on the disk (a file system that discards freed blocks waits on
    // the device for each), so several run at once there. A file system in memory never waits:
    // its deletions in one folder take turns on the folder's lock, and handing each to another
    // thread would only add the cost of waking it.
    int deletionsAtOnce(const OpenFolder& folder) const override;

    bool createFolderIn(const OpenFolder& folder, const QString& name) override;
    bool createFileIn(const OpenFolder& folder, const QString& name, const QByteArray& content) override;

    std::optional<qint64> freeSpace(const QString& path) const override;
    QString volumeOf(const QString& path) const override;

private:
    StopCheck m_stopCheck;
};

}  // namespace kolvex
