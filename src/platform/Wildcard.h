#pragma once

#include "platform/FileSystem.h"

namespace kolvex {

// Matches one name against a pattern as the Windows shell does: "*" stands for any run of
// characters, "?" for one character, letter case is ignored, and a pattern ending in ".*" also
// matches a name without any dot. A pattern holding "/" matches no name.
bool wildcardMatches(const QString& pattern, const QString& name);

// The entries of one folder whose names match the pattern: files (links included) first, then
// folders, each in listing order. Nothing outside the folder is ever named. std::nullopt when
// the folder cannot be read.
struct WildcardMatches {
    QList<DirEntry> files;
    QList<DirEntry> folders;
};
std::optional<WildcardMatches> matchInFolder(const FileSystem& fs, const OpenFolder& folder, const QString& pattern);

}  // namespace kolvex
