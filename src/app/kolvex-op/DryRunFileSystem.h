#pragma once

#include "platform/FileSystem.h"

namespace kolvex {

// Reads the real folders but changes nothing: its base refuses every changing call, and the
// deletions, moves and new folders below are reported as done without touching anything, so that
// an operation's rows show what a real run would do.
class DryRunFileSystem final : public QueryOnlyFileSystem {
public:
    using QueryOnlyFileSystem::QueryOnlyFileSystem;

    bool deleteFile(const QString&) override { return true; }
    bool deleteFolder(const QString&) override { return true; }
    bool removeEmptyFolder(const QString&) override { return true; }
    bool moveToTrash(const QString&) override { return true; }
    bool createFolder(const QString&) override { return true; }
    bool moveFile(const QString&, const QString&) override { return true; }
    bool moveFolder(const QString&, const QString&) override { return true; }
};

}  // namespace kolvex
