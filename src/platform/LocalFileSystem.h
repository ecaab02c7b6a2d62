#pragma once

#include "platform/FileSystem.h"
#include "platform/StopCheck.h"

namespace kolvex {

// The file-system service on the local POSIX file system.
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
    std::unique_ptr<ReadableFile> openForReadingIn(const OpenFolder& folder, const QString& name) const override;
    bool deleteFile(const QString& path) override;
    bool deleteFolder(const QString& path) override;
    std::unique_ptr<OpenFolder> openFolder(const QString& folder) const override;
    bool deleteFileIn(const OpenFolder& folder, const QString& name) override;
    // Deleting a file may wait on the disk (a file system that discards freed blocks waits on
    // the device for each), so several run at once there. A file system in memory never waits:
    // its deletions in one folder take turns on the folder's lock, and handing each to another
    // thread would only add the cost of waking it.
    int deletionsAtOnce(const OpenFolder& folder) const override;
    bool removeEmptyFolder(const QString& path) override;
    bool moveToTrash(const QString& path) override;
    bool createFolder(const QString& path) override;
    bool createFile(const QString& path, const QByteArray& content) override;
    bool moveFile(const QString& from, const QString& to) override;
    bool moveFolder(const QString& from, const QString& to) override;
    std::optional<qint64> freeSpace(const QString& path) const override;
    QString volumeOf(const QString& path) const override;

private:
    StopCheck m_stopCheck;
};

}  // namespace kolvex
