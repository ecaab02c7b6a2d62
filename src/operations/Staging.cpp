#include "operations/Staging.h"

#include "platform/PathNames.h"

namespace kolvex {
namespace {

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

QByteArray markerText(const StagingOwner& owner) {
    return (kMarkerHeading + QStringLiteral("\noperation=") + codeText(owner.code) + QStringLiteral("\nsource=") +
            owner.source + QStringLiteral("\ndestination=") + owner.destination + u'\n')
        .toUtf8();
}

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
    if (!code || !values.contains(QStringLiteral("source")))
        return std::nullopt;
    return StagingOwner{*code, values.value(QStringLiteral("source")), values.value(QStringLiteral("destination"))};
}

// stem itself, or stem + " (N)" with N a number: the names unusedPath gives.
bool isStagingName(const QString& name, const QString& stem) {
    if (name == stem)
        return true;
    const QString open = stem + QStringLiteral(" (");
    if (!name.startsWith(open) || !name.endsWith(u')'))
        return false;
    const QStringView number = QStringView(name).mid(open.size()).chopped(1);
    return !number.isEmpty() && std::all_of(number.begin(), number.end(), [](QChar c) { return c.isDigit(); });
}

}  // namespace

WildcardMatches moveMatching(const OperationContext& context, const QString& folder, const QString& pattern,
                             const QString& target, MatchKinds kinds, const QStringList& guarded) {
    FileSystem& fs = context.fileSystem;
    WildcardMatches moved;
    const auto matches = matchInFolder(fs, folder, pattern);
    if (!matches)
        return moved;
    if (kinds != MatchKinds::Folders)
        for (const DirEntry& file : matches->files)
            if (fs.moveFile(file.path, joinPath(target, file.name)))
                moved.files.append(file);
    if (kinds != MatchKinds::Files)
        for (const DirEntry& subfolder : matches->folders)
            if (!holdsAny(subfolder.path, guarded) && fs.moveFolder(subfolder.path, joinPath(target, subfolder.name)))
                moved.folders.append(subfolder);
    return moved;
}

QString unusedPath(const FileSystem& fileSystem, const QString& base, const QString& stem) {
    QString path = joinPath(base, stem);
    for (int n = 2; fileSystem.exists(path); ++n) path = joinPath(base, QStringLiteral("%1 (%2)").arg(stem).arg(n));
    return path;
}

QString makeStagingFolder(const OperationContext& context, const QString& parent, const QString& stem,
                          const StagingOwner& owner) {
    if (!S_MakeFolder(context, parent))
        return {};
    const QString staging = unusedPath(context.fileSystem, parent, stem);
    if (!context.fileSystem.createFolder(staging))
        return {};
    context.fileSystem.createFile(joinPath(staging, kStagingMarkerName.toString()), markerText(owner));
    return staging;
}

std::optional<StagingOwner> stagingOwner(const FileSystem& fileSystem, const QString& folder) {
    const auto marker = fileSystem.openForReading(joinPath(folder, kStagingMarkerName.toString()));
    if (!marker)
        return std::nullopt;
    QByteArray bytes(kMarkerLimit + 1, Qt::Uninitialized);
    qint64 done = 0;
    for (qint64 got = 0;
         done < bytes.size() && (got = marker->readAt(done, bytes.data() + done, bytes.size() - done)) > 0;)
        done += got;
    bytes.truncate(done);
    if (bytes.size() > kMarkerLimit)
        return std::nullopt;
    return parseMarker(bytes);
}

QStringList stagingFolders(const FileSystem& fileSystem, const QString& parent, const QString& stem,
                           const std::function<bool(const QString& name, const std::optional<StagingOwner>&)>& adopt) {
    QStringList found;
    const auto folders = fileSystem.listFolders(parent);
    if (!folders)
        return found;
    for (const DirEntry& folder : *folders)
        if (isStagingName(folder.name, stem) && adopt(folder.name, stagingOwner(fileSystem, folder.path)))
            found.append(folder.path);
    return found;
}

Listing stagedFiles(const OperationContext& context, const QString& staging, QList<FileEntry>& files) {
    const Listing listing = F_GetFileList(context, staging, files, false, false);
    if (listing != Listing::Listed)
        return listing;
    files.removeIf([](const FileEntry& file) { return file.Name == kStagingMarkerName; });
    return files.isEmpty() ? Listing::Empty : Listing::Listed;
}

bool removeStagingFolder(const OperationContext& context, const QString& staging) {
    FileSystem& fs = context.fileSystem;
    const auto files = fs.listFiles(staging);
    const auto folders = fs.listFolders(staging);
    if (!files || !folders || !folders->isEmpty())
        return false;
    for (const DirEntry& file : *files)
        if (file.name != kStagingMarkerName)
            return false;
    const QString marker = joinPath(staging, kStagingMarkerName.toString());
    const std::optional<StagingOwner> owner = stagingOwner(fs, staging);
    if (!files->isEmpty() && !fs.deleteFile(marker))
        return false;
    if (fs.removeEmptyFolder(staging))
        return true;
    // Something arrived in between: the folder stays, and so must its mark.
    if (owner)
        fs.createFile(marker, markerText(*owner));
    return false;
}

}  // namespace kolvex
