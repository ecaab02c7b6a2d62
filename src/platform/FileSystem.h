#pragma once

#include "platform/ItemState.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace kolvex {

// One entry of a folder as the file-system service reports it. A symbolic link is reported as
// a file (its own size and time), never as the folder it may point to.
struct DirEntry {
    QString path;  // full path: folder + "/" + name
    QString name;
    qint64 size = 0;
    qint64 modifiedSecs = 0;  // seconds since the epoch
    ItemState state;

    QDateTime modified() const { return QDateTime::fromSecsSinceEpoch(modifiedSecs); }
};

// One entry met while a folder is walked. Size, time and state are filled in when the walk asks
// for them.
struct WalkEntry {
    QString name;
    bool isFolder = false;  // a real folder; a link to one is a file here too
    qint64 size = 0;
    qint64 modifiedSecs = 0;
    ItemState state;
};

// What a walk over a folder reports: files (links and other non-folders included), folders, and
// the size, time and state of each, which cost one more system call per entry.
struct WalkRequest {
    bool files = true;
    bool folders = false;
    bool sizeAndTime = false;
};

// Called for each entry of a walk; returning false ends the walk there.
using WalkVisitor = std::function<bool(const WalkEntry&)>;

// A file open for reading at chosen offsets; closed when destroyed.
class ReadableFile {
public:
    virtual ~ReadableFile() = default;
    // Reads up to `length` bytes from `offset` in one go: the count read, 0 at the end, -1 on
    // failure. A regular file gives fewer bytes than asked for only at its end.
    virtual qint64 readAt(qint64 offset, char* buffer, qint64 length) = 0;
    // Announces that the range will be read soon, so the system can fetch it ahead of time.
    virtual void willRead(qint64 offset, qint64 length) {
        Q_UNUSED(offset);
        Q_UNUSED(length);
    }
    // The state of the very file opened; nothing when it cannot be told.
    virtual std::optional<ItemState> state() const { return std::nullopt; }
};

// A folder held open: everything an operation does to the entries of a folder goes through it
// and a plain name, so that no path is resolved again between judging an entry and acting on it.
// The path is the folder's name as rows show it; the local service never resolves it again.
class OpenFolder {
public:
    explicit OpenFolder(QString path) : m_path(std::move(path)) {}
    virtual ~OpenFolder() = default;
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;
    const QString& path() const { return m_path; }

private:
    QString m_path;
};

// Everything Kolvex does to files goes through this one service, so that tests can make chosen
// items fail or change at the moment between judging and acting, and a dry run can report
// deletions without touching anything.
//
// Reading by path serves the queue, the windows and measuring; every change goes through a folder
// held open and a plain name, and re-checks the item against the state it was judged in right
// before it acts.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    // A real folder; a link to a folder is not one.
    virtual bool folderExists(const QString& path) const = 0;
    // Any entry that is not a real folder: a file, a link (dangling or not), a device.
    virtual bool fileExists(const QString& path) const = 0;
    bool exists(const QString& path) const { return folderExists(path) || fileExists(path); }

    // Walks the direct entries of a folder named by its path in the order the system lists them,
    // handing the ones asked for to `visit` as they are read, without keeping them; false when the
    // folder cannot be read. An entry that vanishes while sizes and times are read is passed over.
    virtual bool walkFolder(const QString& folder, WalkRequest request, const WalkVisitor& visit) const = 0;
    // The direct files (links included) or direct subfolders of a folder, with sizes and times, in
    // the order the system lists them; std::nullopt when the folder cannot be read.
    std::optional<QList<DirEntry>> listFiles(const QString& folder) const;
    std::optional<QList<DirEntry>> listFolders(const QString& folder) const;
    // Opens a file named by its path for reading without following a link; nullptr on failure.
    virtual std::unique_ptr<ReadableFile> openForReading(const QString& path) const = 0;

    // Opens a folder by its path, which may pass through links: the places a user chose (a
    // registered folder, a destination, the user folder). nullptr when it is no folder.
    virtual std::unique_ptr<OpenFolder> openFolder(const QString& path) const = 0;
    // Opens the subfolder `name` of an open folder, never through a link; nullptr when it is no
    // real folder (any more).
    virtual std::unique_ptr<OpenFolder> openFolderIn(const OpenFolder& folder, const QString& name) const = 0;
    // Opens `folder`, which lies below the registered folder `base`: the registered folder as the
    // user chose it, each level below it as a real folder, never through a link. nullptr when a
    // level is gone, is no folder or is a link, or when `folder` does not lie below `base`.
    std::unique_ptr<OpenFolder> openBelow(const QString& base, const QString& folder) const;

    // Walks the entries of an open folder, as walkFolder does.
    virtual bool walk(const OpenFolder& folder, WalkRequest request, const WalkVisitor& visit) const = 0;
    std::optional<QList<DirEntry>> listFilesIn(const OpenFolder& folder) const;
    std::optional<QList<DirEntry>> listFoldersIn(const OpenFolder& folder) const;
    // The state of an entry of an open folder, never following a link; nothing when it is gone.
    virtual std::optional<ItemState> stateIn(const OpenFolder& folder, const QString& name) const = 0;
    // The state of the open folder itself.
    virtual std::optional<ItemState> stateOf(const OpenFolder& folder) const = 0;
    // Whether the entry is still the item judged, unchanged (ItemState::stillHolds).
    virtual bool unchangedIn(const OpenFolder& folder, const QString& name, const ItemState& judged) const;
    // Opens a file of an open folder for reading, never through a link; nullptr on failure.
    virtual std::unique_ptr<ReadableFile> openForReadingIn(const OpenFolder& folder, QStringView name) const = 0;

    // The calls that act on a judged entry check it against `judged` right before they act, and
    // leave it as it is (Acted::Changed) when it is no longer the item in the state judged.
    // Permanent deletion of a file or link (read-only ones too); a link goes as a link. Never a folder.
    virtual Acted deleteIn(const OpenFolder& folder, const QString& name, const ItemState& judged) = 0;
    // Removes a folder that holds nothing, in one step that fails on a folder holding anything.
    virtual Acted removeEmptyFolderIn(const OpenFolder& folder, const QString& name, const ItemState& judged) = 0;
    // Removes a folder with everything in it, never following a link and never crossing into
    // another mounted file system: what lies there stays, and the call fails.
    virtual Acted removeTreeIn(const OpenFolder& folder, const QString& name, const ItemState& judged) = 0;
    // Moves a file, link or folder into the user's trash; its entry there names `shownPath` as the
    // place it came from, where restoring puts it back. `placedAt`, when given, receives the path of
    // the item in the trash (its files/ entry) once it went.
    virtual Acted trashIn(const OpenFolder& folder, const QString& name, const ItemState& judged,
                          const QString& shownPath, QString* placedAt = nullptr) = 0;
    // Moves an entry into another open folder under `newName`, never over an existing entry. A file
    // crosses volumes by copy and delete (keeping its time); a folder moves by rename only.
    virtual Acted moveIn(const OpenFolder& from, const QString& name, const ItemState& judged, const OpenFolder& to,
                         const QString& newName) = 0;
    // Deletions of many files of one open folder: how many deleteIn calls on it may run at once,
    // each on its own thread. More than one keeps a disk that waits on each deletion busy.
    virtual int deletionsAtOnce(const OpenFolder& folder) const {
        Q_UNUSED(folder);
        return 1;
    }

    // Creates one folder in an open folder; true when it exists afterwards as a real folder.
    virtual bool createFolderIn(const OpenFolder& folder, const QString& name) = 0;
    // Creates a new file holding `content`; an entry of that name is never replaced. True when
    // the whole content was written.
    virtual bool createFileIn(const OpenFolder& folder, const QString& name, const QByteArray& content) = 0;

    // Bytes available to the user on the volume that holds the path.
    virtual std::optional<qint64> freeSpace(const QString& path) const = 0;
    // Mount point of the volume that holds the path (or its nearest existing ancestor).
    virtual QString volumeOf(const QString& path) const = 0;
};

// Passes the queries, and holding folders open, to another service: the common part of the two
// bases below, which differ in what they do with the calls that change files.
class QueryForwardingFileSystem : public FileSystem {
public:
    bool folderExists(const QString& path) const override { return m_queried.folderExists(path); }
    bool fileExists(const QString& path) const override { return m_queried.fileExists(path); }
    bool walkFolder(const QString& folder, WalkRequest request, const WalkVisitor& visit) const override {
        return m_queried.walkFolder(folder, request, visit);
    }
    std::unique_ptr<ReadableFile> openForReading(const QString& path) const override {
        return m_queried.openForReading(path);
    }
    std::unique_ptr<OpenFolder> openFolder(const QString& path) const override { return m_queried.openFolder(path); }
    std::unique_ptr<OpenFolder> openFolderIn(const OpenFolder& folder, const QString& name) const override {
        return m_queried.openFolderIn(folder, name);
    }
    bool walk(const OpenFolder& folder, WalkRequest request, const WalkVisitor& visit) const override {
        return m_queried.walk(folder, request, visit);
    }
    std::optional<ItemState> stateIn(const OpenFolder& folder, const QString& name) const override {
        return m_queried.stateIn(folder, name);
    }
    std::optional<ItemState> stateOf(const OpenFolder& folder) const override { return m_queried.stateOf(folder); }
    bool unchangedIn(const OpenFolder& folder, const QString& name, const ItemState& judged) const override {
        return m_queried.unchangedIn(folder, name, judged);
    }
    std::unique_ptr<ReadableFile> openForReadingIn(const OpenFolder& folder, QStringView name) const override {
        return m_queried.openForReadingIn(folder, name);
    }
    std::optional<qint64> freeSpace(const QString& path) const override { return m_queried.freeSpace(path); }
    QString volumeOf(const QString& path) const override { return m_queried.volumeOf(path); }

protected:
    explicit QueryForwardingFileSystem(const FileSystem& queried) : m_queried(queried) {}
    const FileSystem& inner() const { return m_queried; }

private:
    const FileSystem& m_queried;
};

// Passes every call to another service; a base for services that change a few of them. Deletions
// run one at a time through it (deletionsAtOnce), unless a service built on it says that its own
// calls may run on several threads at once.
class ForwardingFileSystem : public QueryForwardingFileSystem {
public:
    explicit ForwardingFileSystem(FileSystem& inner) : QueryForwardingFileSystem(inner), m_inner(inner) {}

    Acted deleteIn(const OpenFolder& folder, const QString& name, const ItemState& judged) override {
        return m_inner.deleteIn(folder, name, judged);
    }
    Acted removeEmptyFolderIn(const OpenFolder& folder, const QString& name, const ItemState& judged) override {
        return m_inner.removeEmptyFolderIn(folder, name, judged);
    }
    Acted removeTreeIn(const OpenFolder& folder, const QString& name, const ItemState& judged) override {
        return m_inner.removeTreeIn(folder, name, judged);
    }
    Acted trashIn(const OpenFolder& folder, const QString& name, const ItemState& judged, const QString& shownPath,
                  QString* placedAt = nullptr) override {
        return m_inner.trashIn(folder, name, judged, shownPath, placedAt);
    }
    Acted moveIn(const OpenFolder& from, const QString& name, const ItemState& judged, const OpenFolder& to,
                 const QString& newName) override {
        return m_inner.moveIn(from, name, judged, to, newName);
    }
    bool createFolderIn(const OpenFolder& folder, const QString& name) override {
        return m_inner.createFolderIn(folder, name);
    }
    bool createFileIn(const OpenFolder& folder, const QString& name, const QByteArray& content) override {
        return m_inner.createFileIn(folder, name, content);
    }

protected:
    FileSystem& inner() const { return m_inner; }

private:
    FileSystem& m_inner;
};

// Passes the queries to another service and refuses every call that would change anything: a
// base for services that must never touch the files (a dry run), which then decide call by call
// what they simulate. A new changing call of the service is refused here until one decides.
class QueryOnlyFileSystem : public QueryForwardingFileSystem {
public:
    explicit QueryOnlyFileSystem(const FileSystem& inner) : QueryForwardingFileSystem(inner) {}

    Acted deleteIn(const OpenFolder&, const QString&, const ItemState&) override { return Acted::Failed; }
    Acted removeEmptyFolderIn(const OpenFolder&, const QString&, const ItemState&) override { return Acted::Failed; }
    Acted removeTreeIn(const OpenFolder&, const QString&, const ItemState&) override { return Acted::Failed; }
    Acted trashIn(const OpenFolder&, const QString&, const ItemState&, const QString&, QString* = nullptr) override {
        return Acted::Failed;
    }
    Acted moveIn(const OpenFolder&, const QString&, const ItemState&, const OpenFolder&, const QString&) override {
        return Acted::Failed;
    }
    bool createFolderIn(const OpenFolder&, const QString&) override { return false; }
    bool createFileIn(const OpenFolder&, const QString&, const QByteArray&) override { return false; }
};

}  // namespace kolvex
