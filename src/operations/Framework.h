#pragma once

#include "operations/OperationContext.h"

#include <QList>
#include <QString>

#include <functional>

namespace kolvex {

// One listed file. Size and time stay numbers while the operations work; the text forms are made
// only where a row or a comparison needs them. The folder is the listing's own text, shared by all
// its entries, so a large listing holds little more than the names.
struct FileEntry {
    QString folder;
    QString Name;
    qint64 bytes = 0;
    qint64 modifiedSecs = 0;  // seconds since the epoch

    // The full path: the folder joined with the name.
    QString Path() const;
    // The length as 12-digit zero-padded decimal text ("000000001024").
    QString Size() const;
    // The last-modified local time as "yyyy/MM/dd hh:mm:ss"; empty when the time cannot be read.
    QString Modified() const;
};

}  // namespace kolvex

Q_DECLARE_TYPEINFO(kolvex::FileEntry, Q_RELOCATABLE_TYPE);

namespace kolvex {

// One listed subfolder.
struct FolderEntry {
    QString Path;
    QString Name;
    qint64 modifiedSecs = 0;  // seconds since the epoch
};

// What a listing found. Empty and Unreadable both leave the list empty; EM tells them apart.
enum class Listing { Listed, Empty, Unreadable };

inline constexpr QStringView kThumbnailCache = u"Thumbs.db";

// The files directly in `folder`, in the order the system lists them. With skipThumbs a file named
// exactly "Thumbs.db" is left out. With watchStop the stop flag is read before each file; when it
// is set the listing ends there and the request stays pending. `listed`, when given, is called with
// the index of each entry as soon as it is in the list, while the system still has the file at hand.
Listing F_GetFileList(const OperationContext& context, const QString& folder, QList<FileEntry>& list, bool skipThumbs,
                      bool watchStop, const std::function<void(qsizetype)>& listed = {});
// The direct subfolders of `folder`; a link to a folder is not one.
Listing F_GetFolderList(const OperationContext& context, const QString& folder, QList<FolderEntry>& list);

// Deletes one file or folder: to the trash when recycleFlag is "1", for good otherwise. True on
// success; a failed item is simply skipped by the caller.
// A file of a folder held open (`within`) is deleted for good by its name in that folder.
bool F_DeleteItem(const OperationContext& context, const QString& path, const QString& recycleFlag, bool isFolder,
                  const OpenFolder* within = nullptr);

// Makes sure that every folder along the absolute path exists, the upper ones first. The first
// failure ends it (false); folders made before stay. A path the system cannot take makes nothing.
bool S_MakeFolder(const OperationContext& context, const QString& path);

// Check point of a main loop: true when a stop was requested, and the request is then consumed.
bool takeStopRequest(const OperationContext& context);
// Check point of a preparatory step: the request stays for the main loop to take.
bool stopPending(const OperationContext& context);

}  // namespace kolvex
