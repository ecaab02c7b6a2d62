/*
 * Makes, finds, reads and removes the marked staging folders that BL and TR move items into.
 * makeStagingFolder picks a free name with unusedName, creates and opens the folder, then writes a
 * marker built by markerText. stagingFolders lists a parent, keeps the names isStagingName
 * accepts, reads each marker through stagingOwner and parseMarker, and lets the caller's adopt
 * decide. moveMatching fills a staging folder from a wildcard match, and removeStagingFolder takes
 * it away again once only the marker is left.
 */
#include "operations/Staging.h"

#include "platform/CrossVolumeMove.h"
#include "platform/NativeNames.h"
#include "platform/PathNames.h"

namespace kolvex {
namespace {

// True when some path is the folder itself or lies below it. Trailing slashes are dropped first so
// "a/b/" equals "a/b", and the added "/" keeps "a/bc" from counting as inside "a/b". The
// comparison is case-sensitive.
bool holdsAny(const QString& folder, const QStringList& paths) {
    const QString clean = withoutTrailingSlash(folder);
    for (const QString& path : paths) {
        const QString other = withoutTrailingSlash(path);
        if (other == clean || other.startsWith(clean + u'/'))
            return true;
    }
    return false;
}

// The marker is a few "key=value" lines under a first line that names the format.
const QString kMarkerHeading = QStringLiteral("Kolvex staging folder");
constexpr qint64 kMarkerLimit = 64 * 1024;  // a marker is small; anything larger is not one

// Values are written as they stand, one per line, so parseMarker reads them back by splitting on
// newlines.
QByteArray markerText(const StagingOwner& owner) {
    return (kMarkerHeading + QStringLiteral("\noperation=") + codeText(owner.code) + QStringLiteral("\nsource=") +
            owner.source + QStringLiteral("\ndestination=") + owner.destination + u'\n')
        .toUtf8();
}

// The first line must equal the heading exactly. Later lines split at their first '=', so a value
// may itself hold '='. Lines with no '=', or starting with one, are skipped, and a repeated key
// keeps its last value.
std::optional<StagingOwner> parseMarker(const QByteArray& bytes) {
    const QStringList lines = QString::fromUtf8(bytes).split(u'\n');
    if (lines.value(0) != kMarkerHeading)
        return std::nullopt;
    QHash<QString, QString> values;
    for (const QString& line : lines.mid(1)) {
        const qsizetype equals = line.indexOf(u'=');
        if (equals > 0)
            values.insert(line.left(equals), line.mid(equals + 1));
    }
    const std::optional<OperationCode> code = codeFromText(values.value(QStringLiteral("operation")));
    // The operation must name a known code and a source line must exist; a missing destination
    // reads as an empty string.
    if (!code || !values.contains(QStringLiteral("source")))
        return std::nullopt;
    return StagingOwner{*code, values.value(QStringLiteral("source")), values.value(QStringLiteral("destination"))};
}

// stem itself, or stem + " (N)" with N a number: the names unusedName gives.
bool isStagingName(const QString& name, const QString& stem) {
    // With stem "temp": "temp (12)" is accepted, while "temp ()" (empty number) and "temp (2a)"
    // are not.
    if (name == stem)
        return true;
    const QString open = stem + QStringLiteral(" (");
    if (!name.startsWith(open) || !name.endsWith(u')'))
        return false;
    const QStringView number = QStringView(name).mid(open.size()).chopped(1);
    return !number.isEmpty() && std::all_of(number.begin(), number.end(), [](QChar c) { return c.isDigit(); });
}

// Opens the folder `name` of `parent` as a staging folder; nothing when it is no real folder.
std::optional<OpenStaging> openStaging(const FileSystem& fs, std::unique_ptr<OpenFolder> parent, const QString& name) {
    // The state is read from the opened folder, so it describes the very folder held, and a null
    // parent or a name that is no folder gives nothing.
    std::unique_ptr<OpenFolder> folder = parent ? fs.openFolderIn(*parent, name) : nullptr;
    const std::optional<ItemState> state = folder ? fs.stateOf(*folder) : std::nullopt;
    if (!state)
        return std::nullopt;
    // A missing or unreadable marker still yields the folder, with no owner.
    std::optional<StagingOwner> owner = stagingOwner(fs, *folder);
    return OpenStaging{std::move(parent), name, std::move(folder), *state, std::move(owner)};
}

}  // namespace

WildcardMatches moveMatching(const OperationContext& context, const RunReport& report, const OpenFolder& folder,
                             const QString& pattern, const OpenFolder& target, MatchKinds kinds,
                             const QStringList& guarded) {
    FileSystem& fs = context.fileSystem;
    WildcardMatches moved;
    // A folder whose matches cannot be listed moves nothing.
    const auto matches = matchInFolder(fs, folder, pattern);
    if (!matches)
        return moved;
    if (kinds != MatchKinds::Folders)
        for (const DirEntry& file : matches->files)
            if (report.acted(fs.moveIn(folder, file.name, file.state, target, file.name), file.name, file.path))
                moved.files.append(file);
    if (kinds != MatchKinds::Files)
        for (const DirEntry& subfolder : matches->folders)
            if (!holdsAny(subfolder.path, guarded) &&
                report.acted(fs.moveIn(folder, subfolder.name, subfolder.state, target, subfolder.name), subfolder.name,
                             subfolder.path))
                moved.folders.append(subfolder);
    return moved;
}

QString unusedName(const FileSystem& fileSystem, const OpenFolder& parent, const QString& stem) {
    QString name = stem;
    // Counting starts at 2: with "temp" and "temp (2)" taken, the answer is "temp (3)".
    for (int n = 2; fileSystem.stateIn(parent, name); ++n) name = QStringLiteral("%1 (%2)").arg(stem).arg(n);
    return name;
}

std::optional<OpenStaging> makeStagingFolder(const OperationContext& context, const QString& parent,
                                             const QString& stem, const StagingOwner& owner) {
    FileSystem& fs = context.fileSystem;
    // The parent is created when missing; failing that, no staging folder is made.
    std::unique_ptr<OpenFolder> parentFolder = S_MakeFolder(context, parent);
    if (!parentFolder)
        return std::nullopt;
    const QString name = unusedName(fs, *parentFolder, stem);
    // Fails, giving nothing, when the chosen name was taken between the check and the creation.
    if (!fs.createFolderIn(*parentFolder, name))
        return std::nullopt;
    std::optional<OpenStaging> staging = openStaging(fs, std::move(parentFolder), name);
    // The owner is set only once the marker is written, so the result's owner tells whether a
    // later run can adopt the folder.
    if (staging && fs.createFileIn(*staging->folder, kStagingMarkerName.toString(), markerText(owner)))
        staging->owner = owner;
    return staging;
}

std::optional<StagingOwner> stagingOwner(const FileSystem& fileSystem, const OpenFolder& folder) {
    const auto marker = fileSystem.openForReadingIn(folder, kStagingMarkerName);
    if (!marker)
        return std::nullopt;
    // One byte beyond the limit is read so an oversized marker shows itself: a 70,000-byte file
    // fills 65,537 bytes, more than 65,536, and is rejected.
    QByteArray bytes(kMarkerLimit + 1, Qt::Uninitialized);
    qint64 done = 0;
    // Reading stops at the first read that returns zero or less, and what was read so far is
    // parsed.
    for (qint64 got = 0;
         done < bytes.size() && (got = marker->readAt(done, bytes.data() + done, bytes.size() - done)) > 0;)
        done += got;
    bytes.truncate(done);
    if (bytes.size() > kMarkerLimit)
        return std::nullopt;
    return parseMarker(bytes);
}

std::vector<OpenStaging> stagingFolders(
    const FileSystem& fileSystem, const QString& parent, const QString& stem,
    const std::function<bool(const QString& name, const std::optional<StagingOwner>&)>& adopt) {
    std::vector<OpenStaging> found;
    const std::unique_ptr<OpenFolder> parentFolder = fileSystem.openFolder(parent);
    const auto folders = parentFolder ? fileSystem.listFoldersIn(*parentFolder) : std::nullopt;
    if (!folders)
        return found;
    for (const DirEntry& folder : *folders) {
        if (!isStagingName(folder.name, stem))
            continue;
        // The parent is opened again for each candidate, so every returned OpenStaging owns its
        // own parent handle.
        std::optional<OpenStaging> staging = openStaging(fileSystem, fileSystem.openFolder(parent), folder.name);
        if (staging && adopt(folder.name, staging->owner))
            found.push_back(std::move(*staging));
    }
    return found;
}

Listing stagedFiles(const OperationContext& context, const OpenFolder& staging, QList<FileEntry>& files) {
    const Listing listing = F_GetFileList(context, staging, files, false, false);
    if (listing != Listing::Listed)
        return listing;
    // Only the marker's exact name is dropped; a folder holding nothing but the marker counts as
    // Empty.
    files.removeIf([](const FileEntry& file) { return file.Name == kStagingMarkerName; });
    return files.isEmpty() ? Listing::Empty : Listing::Listed;
}

QList<DirEntry> stagedFolders(const OperationContext& context, const OpenFolder& staging) {
    // A listing that fails reads as an empty list.
    return context.fileSystem.listFoldersIn(staging).value_or(QList<DirEntry>());
}

void removeLeftoverCopies(const OperationContext& context, const OpenFolder& folder) {
    FileSystem& fs = context.fileSystem;
    QList<DirEntry> leftovers;
    // Names are only collected during the walk and deleted after it, so the folder does not change
    // under the walk.
    fs.walk(folder, {.files = true, .folders = false, .sizeAndTime = false}, [&](const WalkEntry& entry) {
        if (isLeftoverCopy(toNativeName(entry.name)))
            leftovers.append({{}, entry.name, 0, 0, {}});
        return true;
    });
    for (const DirEntry& leftover : std::as_const(leftovers)) {
        // Each name's state is read again, so a name that is now a folder, or gone, is left alone.
        const std::optional<ItemState> state = fs.stateIn(folder, leftover.name);
        if (state && state->kind == ItemState::Kind::File)
            fs.deleteIn(folder, leftover.name, *state);
    }
}

bool removeStagingFolder(const OperationContext& context, const OpenStaging& staging) {
    FileSystem& fs = context.fileSystem;
    const auto files = fs.listFilesIn(*staging.folder);
    const auto folders = fs.listFoldersIn(*staging.folder);
    // Any subfolder, or a listing that fails, keeps the folder.
    if (!files || !folders || !folders->isEmpty())
        return false;
    for (const DirEntry& file : *files)
        if (file.name != kStagingMarkerName)
            return false;
    const QString marker = kStagingMarkerName.toString();
    // The marker is deleted only in the state it was listed in; a folder with no marker skips this
    // step.
    if (!files->isEmpty() && fs.deleteIn(*staging.folder, marker, files->first().state) != Acted::Done)
        return false;
    // The removal uses the state recorded at opening, so a folder replaced under the same name
    // stays.
    if (fs.removeEmptyFolderIn(*staging.parent, staging.name, staging.state) == Acted::Done)
        return true;
    // Something arrived in between: the folder stays, and so must its mark.
    if (staging.owner)
        fs.createFileIn(*staging.folder, marker, markerText(*staging.owner));
    return false;
}

}  // namespace kolvex
