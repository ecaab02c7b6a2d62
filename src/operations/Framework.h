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
    ItemState state;  // as listed: what the file must still be when it is acted on

    qint64 bytes() const { return state.size; }
    qint64 modifiedSecs() const { return state.modifiedSecs; }  // seconds since the epoch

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

// Opens the folder a run works on and clears a stop request left from before: the prologue every
// operation shares. An entry of a subfolder is opened below the registered folder it was queued
// for, each level a real folder, never a link, so that a level swapped for a link since the entry
// was queued is never followed, and the folder must still be the one queued. nullptr when the
// folder is not there as such: the run then ends without a row, as for a folder that does not exist.
std::unique_ptr<OpenFolder> beginRun(const OperationContext& context, const QString& folder);

// The files directly in `folder`, in the order the system lists them, each with the state it was
// listed in. With skipThumbs a file named exactly "Thumbs.db" is left out. With watchStop the stop
// flag is read before each file; when it is set the listing ends there and the request stays
// pending. `listed`, when given, is called with the index of each entry as soon as it is in the
// list, while the system still has the file at hand.
Listing F_GetFileList(const OperationContext& context, const OpenFolder& folder, QList<FileEntry>& list,
                      bool skipThumbs, bool watchStop, const std::function<void(qsizetype)>& listed = {});
// The direct subfolders of `folder`; a link to a folder is not one.
Listing F_GetFolderList(const OperationContext& context, const OpenFolder& folder, QList<FolderEntry>& list);

// Deletes the entry `name` of `folder` (a file or link; with isFolder, a folder and all it holds)
// while it is still the item judged: to the trash when recycleFlag is "1", for good otherwise. A
// trashed item's entry names `shownPath` as where it was (by default where it is).
Acted F_DeleteItem(const OperationContext& context, const OpenFolder& folder, const QString& name,
                   const ItemState& judged, const QString& recycleFlag, const QString& shownPath = {});

// Moves the entry `name` of `folder` into the trash while it is still the item judged, naming
// `shownPath` as where it was, and records it in the run's journal.
Acted trashItem(const OperationContext& context, const OpenFolder& folder, const QString& name, const ItemState& judged,
                const QString& shownPath);
// Removes an empty folder while it is still the one judged, and records it as deleted for good.
Acted removeEmptyFolder(const OperationContext& context, const OpenFolder& folder, const QString& name,
                        const ItemState& judged);
// Records an item deleted for good, which cannot be brought back. `pathOf()` gives its path, made
// only when there is a journal: a dry run deletes many items without one.
template <typename PathOf>
void journalDeletion(const OperationContext& context, PathOf&& pathOf, const ItemState& judged) {
    if (context.journal)
        context.journal->record({JournaledAction::Kind::Deleted, pathOf(), {}, judged});
}

// Makes sure that every folder along the absolute path exists, the upper ones first, and opens the
// last. The levels are the user's chosen places and may pass through links. The first failure ends
// it (nullptr); folders made before stay. A path the system cannot take makes nothing.
std::unique_ptr<OpenFolder> S_MakeFolder(const OperationContext& context, const QString& path);

// Check point of a main loop: true when a stop was requested, and the request is then consumed.
bool takeStopRequest(const OperationContext& context);
// Check point of a preparatory step: the request stays for the main loop to take.
bool stopPending(const OperationContext& context);

}  // namespace kolvex
