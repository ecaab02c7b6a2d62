#pragma once

#include "platform/FileSystem.h"

namespace kolvex {

// Reads the real folders but changes nothing: every deletion (and every move or new folder) is
// reported as done, so that an operation's rows show what a real run would do.
class DryRunFileSystem final : public ForwardingFileSystem {
public:
    using ForwardingFileSystem::ForwardingFileSystem;

    bool deleteFile(const QString&) override { return true; }
    bool deleteFolder(const QString&) override { return true; }
    bool removeEmptyFolder(const QString&) override { return true; }
    bool moveToTrash(const QString&) override { return true; }
    bool createFolder(const QString&) override { return true; }
    bool createFile(const QString&, const QByteArray&) override { return true; }
    bool moveFile(const QString&, const QString&) override { return true; }
    bool moveFolder(const QString&, const QString&) override { return true; }
};

}  // namespace kolvex
