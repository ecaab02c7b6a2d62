#pragma once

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

    QDateTime modified() const { return QDateTime::fromSecsSinceEpoch(modifiedSecs); }
};

// One entry met while a folder is walked. Size and time are filled in when the walk asks for them.
struct WalkEntry {
    QString name;
    bool isFolder = false;  // a real folder; a link to one is a file here too
    qint64 size = 0;
    qint64 modifiedSecs = 0;
};

// What a walk over a folder reports: files (links and other non-folders included), folders, and
// the size and time of each, which cost one more system call per entry.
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
};

// A folder held open while many of its files are read or deleted, so that each of them need not
// walk the whole path again. The base form only remembers the path.
class OpenFolder {
public:
    explicit OpenFolder(QString path) : m_path(std::move(path)) {}
    virtual ~OpenFolder() = default;
    const QString& path() const { return m_path; }

private:
    QString m_path;
};

// Everything Kolvex does to files goes through this one service, so that tests can make chosen
// paths fail and a dry run can report deletions without touching anything.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    // A real folder; a link to a folder is not one.
    virtual bool folderExists(const QString& path) const = 0;
    // Any entry that is not a real folder: a file, a link (dangling or not), a device.
    virtual bool fileExists(const QString& path) const = 0;
    bool exists(const QString& path) const { return folderExists(path) || fileExists(path); }

    // Walks the direct entries of a folder in the order the system lists them, handing the ones
    // asked for to `visit` as they are read, without keeping them; false when the folder cannot
    // be read. An entry that vanishes while sizes and times are read is passed over.
    virtual bool walkFolder(const QString& folder, WalkRequest request, const WalkVisitor& visit) const = 0;
    // The direct files (links included) or direct subfolders of a folder, with sizes and times, in
    // the order the system lists them; std::nullopt when the folder cannot be read.
    std::optional<QList<DirEntry>> listFiles(const QString& folder) const;
    std::optional<QList<DirEntry>> listFolders(const QString& folder) const;

    // Opens a file for reading without following a link; nullptr on failure.
    virtual std::unique_ptr<ReadableFile> openForReading(const QString& path) const = 0;
    // Opens a file of a folder held open by its name, as openForReading does.
    virtual std::unique_ptr<ReadableFile> openForReadingIn(const OpenFolder& folder, const QString& name) const;

    // Permanent deletion: read-only items too; a link goes as a link, its target stays.
    virtual bool deleteFile(const QString& path) = 0;
    virtual bool deleteFolder(const QString& path) = 0;  // with everything in it
    // Removes a folder only while it holds nothing, in one step; true when it went.
    virtual bool removeEmptyFolder(const QString& path) = 0;
    // Deleting many files of one folder: the folder is opened once; deleteFileIn then deletes
    // one file of it by name, as deleteFile does. A service that does not override both works on
    // paths, through its own deleteFile.
    virtual std::unique_ptr<OpenFolder> openFolder(const QString& folder) const {
        return std::make_unique<OpenFolder>(folder);
    }
    virtual bool deleteFileIn(const OpenFolder& folder, const QString& name);
    // How many deleteFileIn calls on the open folder may run at once, each on its own thread.
    // More than one keeps a disk that waits on each deletion busy with several.
    virtual int deletionsAtOnce(const OpenFolder& folder) const {
        Q_UNUSED(folder);
        return 1;
    }
    // The user's trash; true when the item was taken.
    virtual bool moveToTrash(const QString& path) = 0;

    // Creates one folder level; true when it exists afterwards as a folder.
    virtual bool createFolder(const QString& path) = 0;
    // Creates a new file holding `content`; an entry of that name is never replaced. True when
    // the whole content was written.
    virtual bool createFile(const QString& path, const QByteArray& content) = 0;
    // Moves never overwrite. A file crosses volumes by copy and delete (keeping its time);
    // a folder moves by rename only.
    virtual bool moveFile(const QString& from, const QString& to) = 0;
    virtual bool moveFolder(const QString& from, const QString& to) = 0;

    // Bytes available to the user on the volume that holds the path.
    virtual std::optional<qint64> freeSpace(const QString& path) const = 0;
    // Mount point of the volume that holds the path (or its nearest existing ancestor).
    virtual QString volumeOf(const QString& path) const = 0;
};

// Passes the queries, and holding a folder open, to another service: the common part of the two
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
    std::unique_ptr<ReadableFile> openForReadingIn(const OpenFolder& folder, const QString& name) const override {
        return m_queried.openForReadingIn(folder, name);
    }
    std::unique_ptr<OpenFolder> openFolder(const QString& folder) const override {
        return m_queried.openFolder(folder);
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

    bool deleteFile(const QString& path) override { return m_inner.deleteFile(path); }
    bool deleteFolder(const QString& path) override { return m_inner.deleteFolder(path); }
    bool removeEmptyFolder(const QString& path) override { return m_inner.removeEmptyFolder(path); }
    bool deleteFileIn(const OpenFolder& folder, const QString& name) override {
        return m_inner.deleteFileIn(folder, name);
    }
    bool moveToTrash(const QString& path) override { return m_inner.moveToTrash(path); }
    bool createFolder(const QString& path) override { return m_inner.createFolder(path); }
    bool createFile(const QString& path, const QByteArray& content) override {
        return m_inner.createFile(path, content);
    }
    bool moveFile(const QString& from, const QString& to) override { return m_inner.moveFile(from, to); }
    bool moveFolder(const QString& from, const QString& to) override { return m_inner.moveFolder(from, to); }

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

    bool deleteFile(const QString&) override { return false; }
    bool deleteFolder(const QString&) override { return false; }
    bool removeEmptyFolder(const QString&) override { return false; }
    // Holding a folder open changes nothing, and reading its files by name is fast only through the
    // other service's folder; deleteFileIn still goes through this service's deleteFile.
    std::unique_ptr<OpenFolder> openFolder(const QString& folder) const final {
        return QueryForwardingFileSystem::openFolder(folder);
    }
    bool deleteFileIn(const OpenFolder& folder, const QString& name) final {
        return FileSystem::deleteFileIn(folder, name);
    }
    bool moveToTrash(const QString&) override { return false; }
    bool createFolder(const QString&) override { return false; }
    bool createFile(const QString&, const QByteArray&) override { return false; }
    bool moveFile(const QString&, const QString&) override { return false; }
    bool moveFolder(const QString&, const QString&) override { return false; }
};

}  // namespace kolvex
