#pragma once

#include "operations/ListedNames.h"
#include "platform/FileSystem.h"

#include <QByteArray>
#include <QMap>
#include <QSet>

#include <array>
#include <memory>
#include <optional>

namespace kolvex {

// Reads the real folders and never changes them: deletions, moves and new folders and files
// happen in a picture of the folders kept in memory, which every later call then sees. The
// operations run on it unchanged for a dry run or a preview, so they select what a real run
// would, also where one run's work changes what the next one finds (the five runs of a common
// folder, a subfolder that BL took away). It holds the real service for reading only.
//
// What cannot be known without acting (a refusal of the real system, a disk that fills up) is
// not simulated: a deletion or move that the picture allows succeeds. Its base refuses any
// changing call that is not simulated here.
class SimulatedFileSystem final : public QueryOnlyFileSystem {
public:
    explicit SimulatedFileSystem(const FileSystem& real) : QueryOnlyFileSystem(real) {}

    bool folderExists(const QString& path) const override;
    bool fileExists(const QString& path) const override;
    bool walkFolder(const QString& folder, WalkRequest request, const WalkVisitor& visit) const override;
    std::unique_ptr<ReadableFile> openForReading(const QString& path) const override;

    // A folder held open in the picture is its path: nothing changes under a simulation but what
    // it does itself. An entry's state tells its kind; sizes and times come with walks.
    std::unique_ptr<OpenFolder> openFolder(const QString& path) const override;
    std::unique_ptr<OpenFolder> openFolderIn(const OpenFolder& folder, const QString& name) const override;
    bool walk(const OpenFolder& folder, WalkRequest request, const WalkVisitor& visit) const override;
    std::optional<ItemState> stateIn(const OpenFolder& folder, const QString& name) const override;
    std::optional<ItemState> stateOf(const OpenFolder& folder) const override;
    // Nothing changes under a simulation but what it does itself: an entry still there of the kind
    // judged is unchanged.
    bool unchangedIn(const OpenFolder& folder, const QString& name, const ItemState& judged) const override;
    std::unique_ptr<ReadableFile> openForReadingIn(const OpenFolder& folder, QStringView name) const override;

    Acted deleteIn(const OpenFolder& folder, const QString& name, const ItemState& judged) override;
    Acted removeEmptyFolderIn(const OpenFolder& folder, const QString& name, const ItemState& judged) override;
    Acted removeTreeIn(const OpenFolder& folder, const QString& name, const ItemState& judged) override;
    Acted trashIn(const OpenFolder& folder, const QString& name, const ItemState& judged, const QString& shownPath,
                  QString* placedAt = nullptr) override;
    Acted moveIn(const OpenFolder& from, const QString& name, const ItemState& judged, const OpenFolder& to,
                 const QString& newName) override;
    bool createFolderIn(const OpenFolder& folder, const QString& name) override;
    bool createFileIn(const OpenFolder& folder, const QString& name, const QByteArray& content) override;

private:
    // The changes, on paths of the picture.
    bool deleteFile(const QString& path, const ItemState& judged);
    bool deleteFolder(const QString& path);
    bool removeEmptyFolder(const QString& path);
    bool createFolder(const QString& path);
    bool createFile(const QString& path, const QByteArray& content);
    bool moveFile(const QString& from, const QString& to);
    bool moveFolder(const QString& from, const QString& to);

    // An entry that exists only in the picture: moved there (showing a real entry, its origin),
    // or made there (a new folder, or a new file with its content).
    struct Added {
        bool isFolder = false;
        QString origin;  // empty for a new entry
        QByteArray content;
        qint64 madeSecs = 0;
    };
    // What a path names in the picture: a real path, or an added entry.
    struct Node {
        QString real;  // the real path it shows; empty for a new entry
        const Added* added = nullptr;
    };

    std::optional<Node> node(const QString& path) const;
    std::optional<Node> parentNode(QStringView parentPath) const;
    bool isFolder(const Node& node) const;
    bool isFile(const Node& node) const;
    // Whether anything below the folder was taken away or added in the picture.
    bool changedBelow(const QString& prefix) const;
    // Walks the entries added to the folder (moved or made there); how many it handed over.
    qsizetype walkAdded(const QString& prefix, WalkRequest request, const WalkVisitor& visit) const;
    // Whether `to` can be made: it names nothing yet and its parent is a folder.
    bool canMake(const QString& to) const;
    void take(const QString& path);
    // Notes the path as taken away, and the folders above it as holding a change.
    void markGone(const QString& path);
    void add(const QString& path, Added entry);
    // Forgets the kept parent nodes that a change at `path` can alter.
    void changedAt(const QString& path);
    // Whether `path` is the file a walk is handing to its visitor right now, still untouched: it
    // is there without a look-up, since the walk has just read it.
    bool isFileBeingVisited(const QString& path) const;
    // Whether `path` still shows the real file (or link) judged as `judged` by a walk of its
    // folder: it is there without a look-up.
    bool showsWalkedFile(const QString& path, const ItemState& judged) const;

    // The real entry a walk is handing to its visitor. The picture below the walked folder is
    // known to be as the walk found it while nothing changed but the entries this walk visited.
    struct Visit {
        QString prefix;  // the walked folder's path with its trailing "/"
        const WalkEntry* entry = nullptr;
        quint64 changesAtStart = 0;  // m_changes when the walk began
        quint64 ownDeletions = 0;    // visited entries deleted since
        bool deleted = false;        // the entry handed over now
    };

    quint64 m_changes = 0;  // counts every change to the picture
    mutable Visit* m_visit = nullptr;
    // The folder whose walk ended last, read whole or in part, and m_changes then: while nothing
    // changed since, the folder is known to be there. After a whole walk of its files and folders,
    // it is empty once the picture has taken every entry handed over and changed nothing else.
    struct LastWalk {
        QString folder;
        quint64 changes = 0;
        bool whole = false;
        qsizetype handed = 0;      // entries the walk handed over
        qsizetype takenSince = 0;  // entries of the folder taken since
    };
    mutable std::optional<LastWalk> m_lastWalked;
    // The last file whose state was asked for while a walk handed it over, and m_changes then.
    mutable std::optional<std::pair<QString, quint64>> m_askedWhileVisited;
    QSet<QString> m_gone;  // paths taken away, with everything below them
    // Every folder with a path of m_gone below it, and perhaps some that had one, each with its
    // trailing "/": a walk of any other folder needs no look-up in m_gone for its entries.
    QSet<QString> m_goneBelow;
    QString m_lastMarked;          // the folder (with its "/") of the last path marked gone
    QMap<QString, Added> m_added;  // ordered, so that a folder's added entries stand together
    // The real subfolders that the last walk of folders alone handed over, by their folder.
    mutable std::optional<std::pair<QString, ListedNames>> m_listedFolders;
    // The real folder last read from by name, held open.
    mutable std::optional<std::pair<QString, std::unique_ptr<OpenFolder>>> m_realFolder;
    // The parent folders of the last two paths looked up, the latest first, with what they name.
    mutable std::array<std::optional<std::pair<QString, std::optional<Node>>>, 2> m_keptParents;
};

}  // namespace kolvex
