#pragma once

#include "operations/Framework.h"
#include "operations/RunReport.h"
#include "platform/Wildcard.h"
#include "settings/OperationCode.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kolvex {

// BL and TR first move what they select into a staging folder and then work on its content.

enum class MatchKinds { Files, Folders, FilesAndFolders };

// Moves the entries of `folder` whose names match the wildcard pattern into `target`: files
// first, then folders, each in listing order. Only names of that one folder ever match, and each
// moves only while it is still the item listed: one that changed since stays and gets its row. An
// entry that cannot move stays where it is and the other matches still move. A folder that is, or
// holds, one of the `guarded` paths (the staging folder, a transfer's destination) never moves.
// Returns the entries that moved, as they stood before.
WildcardMatches moveMatching(const OperationContext& context, const RunReport& report, const OpenFolder& folder,
                             const QString& pattern, const OpenFolder& target, MatchKinds kinds,
                             const QStringList& guarded = {});

// A name inside `parent` that names nothing yet: stem, else "stem (2)", "stem (3)", ...
QString unusedName(const FileSystem& fileSystem, const OpenFolder& parent, const QString& stem);

// Every staging folder Kolvex makes holds a marker file naming what it serves, so that a later
// run can tell its own staging folders (left by a run that ended early) from anybody else's.
inline constexpr QStringView kStagingMarkerName = u".kolvex-staging";

struct StagingOwner {
    OperationCode code = OperationCode::TR;  // BL (deletes what it staged) or TR (transfers it)
    QString source;                          // the folder the items were staged from
    QString destination;                     // TR: where they go; empty for BL

    friend bool operator==(const StagingOwner&, const StagingOwner&) = default;
};

// A staging folder held open, with the folder it lies in, so that it can be removed as the very
// folder opened.
struct OpenStaging {
    std::unique_ptr<OpenFolder> parent;
    QString name;
    std::unique_ptr<OpenFolder> folder;
    ItemState state;
    std::optional<StagingOwner> owner;

    const QString& path() const { return folder->path(); }
};

// Makes a new staging folder under `parent` (created when missing), named stem or the first
// unused "stem (N)", and marks it for its owner. Nothing when no folder could be made; a folder
// whose marker cannot be written is still used, it is only never adopted later.
std::optional<OpenStaging> makeStagingFolder(const OperationContext& context, const QString& parent,
                                             const QString& stem, const StagingOwner& owner);
// What a staging folder's marker names; nothing for a folder without a readable marker.
std::optional<StagingOwner> stagingOwner(const FileSystem& fileSystem, const OpenFolder& folder);
// The folders under `parent` named stem or "stem (N)" that `adopt` accepts (given the folder's
// marker, if any), in the order the system lists them.
std::vector<OpenStaging> stagingFolders(
    const FileSystem& fileSystem, const QString& parent, const QString& stem,
    const std::function<bool(const QString& name, const std::optional<StagingOwner>&)>& adopt);

// The files a staging folder holds, its marker left out (F_GetFileList without options).
Listing stagedFiles(const OperationContext& context, const OpenFolder& staging, QList<FileEntry>& files);
// The folders a staging folder holds, with the state of each.
QList<DirEntry> stagedFolders(const OperationContext& context, const OpenFolder& staging);
// Removes the hidden partial copies that a move to another volume left in the folder when its run
// was killed: only files of their exact form, each as it was listed.
void removeLeftoverCopies(const OperationContext& context, const OpenFolder& folder);
// Removes a staging folder that holds nothing but its marker; true when it went. A folder that
// still holds items keeps its marker, so that a later run adopts them.
bool removeStagingFolder(const OperationContext& context, const OpenStaging& staging);

}  // namespace kolvex
