#include "journal/Undo.h"

#include "operations/RunReport.h"
#include "platform/PathNames.h"

#include <QSet>

#include <algorithm>

namespace kolvex {
namespace {

QString folderOf(const QString& path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

// Whether `now` is still the item recorded: the same item and kind, and for anything but a folder
// (whose times follow its content) the same size and modification time. The change time is not
// compared: the move that took the item there changed it.
bool sameItem(const ItemState& recorded, const ItemState& now) {
    if (recorded.device != now.device || recorded.inode != now.inode || recorded.kind != now.kind)
        return false;
    return recorded.isFolder() || (recorded.size == now.size && recorded.modifiedSecs == now.modifiedSecs &&
                                   recorded.modifiedNsecs == now.modifiedNsecs);
}

// Removes the info entry that names a trashed item's origin, now that the item is back.
void removeTrashInfo(FileSystem& fs, const QString& placed) {
    const std::unique_ptr<OpenFolder> info =
        fs.openFolder(joinPath(folderOf(folderOf(placed)), QStringLiteral("info")));
    const QString name = lastPathPart(placed) + QStringLiteral(".trashinfo");
    const std::optional<ItemState> state = info ? fs.stateIn(*info, name) : std::nullopt;
    if (state && state->kind == ItemState::Kind::File)
        fs.deleteIn(*info, name, *state);
}

// Brings back one item; the text of its row when it stays, nullptr when it came back.
const char* bringBack(FileSystem& fs, const JournaledAction& action) {
    const bool fromTrash = action.kind == JournaledAction::Kind::Trashed;
    const char* gone = fromTrash ? kGoneFromTrashText : kGoneFromPlaceText;
    const std::unique_ptr<OpenFolder> from = fs.openFolder(folderOf(action.placed));
    const QString placedName = lastPathPart(action.placed);
    const std::optional<ItemState> now = from ? fs.stateIn(*from, placedName) : std::nullopt;
    if (!now)
        return gone;
    if (!sameItem(action.identity, *now))
        return kChangedSinceText;
    const std::unique_ptr<OpenFolder> to = fs.openFolder(folderOf(action.before));
    if (!to)
        return kNoFolderText;
    const QString name = lastPathPart(action.before);
    if (fs.stateIn(*to, name))
        return kNameTakenText;
    switch (fs.moveIn(*from, placedName, *now, *to, name)) {
        case Acted::Done:
            if (fromTrash)
                removeTrashInfo(fs, action.placed);
            return nullptr;
        case Acted::Changed:
            return kChangedSinceText;
        case Acted::Failed:
            break;
    }
    return fs.stateIn(*to, name) ? kNameTakenText : kNotRestoredText;
}

QList<JournalEntry> requestedEntries(JournalStore& store, const UndoRequest& request) {
    QList<JournalEntry> entries;
    QSet<qint64> seen;
    const auto take = [&](const JournalEntry& entry) {
        if (!seen.contains(entry.id)) {
            seen.insert(entry.id);
            entries.append(entry);
        }
    };
    for (const qint64 run : request.runs)
        for (const JournalEntry& entry : store.entriesOf(run)) take(entry);
    for (const qint64 id : request.entries)
        if (const std::optional<JournalEntry> entry = store.entry(id))
            take(*entry);
    // The item done last comes back first: a folder before what was taken out of it earlier.
    std::sort(entries.begin(), entries.end(), [](const JournalEntry& a, const JournalEntry& b) { return a.id > b.id; });
    return entries;
}

}  // namespace

void S_Undo(const OperationContext& context, const UndoRequest& request) {
    JournalStore store(context.userFolder);
    context.StopRequested.store(false);
    RunReport report(context, QCoreApplication::translate("Results", kUndoProcessName), request.folder, kRestoredText);
    QList<qint64> restored;
    for (const JournalEntry& entry : requestedEntries(store, request)) {
        if (takeStopRequest(context))
            break;
        if (entry.undone)
            continue;
        const JournaledAction& action = entry.action;
        const QString name = lastPathPart(action.before);
        if (!action.undoable()) {
            report.warning(name, action.before, kDeletedForGoodText);
            continue;
        }
        if (const char* kept = bringBack(context.fileSystem, action)) {
            report.warning(name,
                           kept == kNoFolderText || kept == kNameTakenText || kept == kChangedSinceText ? action.placed
                                                                                                        : action.before,
                           kept);
            continue;
        }
        restored.append(entry.id);
        report.itemDone(name, action.before);
    }
    store.markUndone(restored);
    report.summary(kRestoredSummary);
}

}  // namespace kolvex
