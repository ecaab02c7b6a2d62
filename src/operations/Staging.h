#pragma once

#include "operations/Framework.h"
#include "platform/Wildcard.h"
#include "settings/OperationCode.h"

#include <QStringList>

#include <functional>
#include <optional>

namespace kolvex {

// BL and TR first move what they select into a staging folder and then work on its content.

enum class MatchKinds { Files, Folders, FilesAndFolders };

// Moves the entries of `folder` whose names match the wildcard pattern into `target`: files
// first, then folders, each in listing order. Only names of that one folder ever match. An entry
// that cannot move stays where it is and the other matches still move. A folder that is, or
// holds, one of the `guarded` paths (the staging folder, a transfer's destination) never moves.
// Returns the entries that moved, as they stood before.
WildcardMatches moveMatching(const OperationContext& context, const QString& folder, const QString& pattern,
                             const QString& target, MatchKinds kinds, const QStringList& guarded = {});

// A path inside `base` that names nothing yet: base/stem, else base/"stem (2)", "stem (3)", ...
QString unusedPath(const FileSystem& fileSystem, const QString& base, const QString& stem);

// Every staging folder Kolvex makes holds a marker file naming what it serves, so that a later
// run can tell its own staging folders (left by a run that ended early) from anybody else's.
inline constexpr QStringView kStagingMarkerName = u".kolvex-staging";

struct StagingOwner {
    OperationCode code = OperationCode::TR;  // BL (deletes what it staged) or TR (transfers it)
    QString source;                          // the folder the items were staged from
    QString destination;                     // TR: where they go; empty for BL

    friend bool operator==(const StagingOwner&, const StagingOwner&) = default;
};

// Makes a new staging folder under `parent` (created when missing), named stem or the first
// unused "stem (N)", and marks it for its owner. Empty when no folder could be made; a folder
// whose marker cannot be written is still used, it is only never adopted later.
QString makeStagingFolder(const OperationContext& context, const QString& parent, const QString& stem,
                          const StagingOwner& owner);
// What a staging folder's marker names; nothing for a folder without a readable marker.
std::optional<StagingOwner> stagingOwner(const FileSystem& fileSystem, const QString& folder);
// The folders under `parent` named stem or "stem (N)" that `adopt` accepts (given the folder's
// marker, if any), in the order the system lists them.
QStringList stagingFolders(const FileSystem& fileSystem, const QString& parent, const QString& stem,
                           const std::function<bool(const QString& name, const std::optional<StagingOwner>&)>& adopt);

// The files a staging folder holds, its marker left out (F_GetFileList without options).
Listing stagedFiles(const OperationContext& context, const QString& staging, QList<FileEntry>& files);
// Removes a staging folder that holds nothing but its marker; true when it went. A folder that
// still holds items keeps its marker, so that a later run adopts them.
bool removeStagingFolder(const OperationContext& context, const QString& staging);

}  // namespace kolvex
