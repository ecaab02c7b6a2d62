/*
 * Turns stat results into ItemState records and compares an entry's current state with a judged
 * one. Lookups use fstatat with AT_SYMLINK_NOFOLLOW, so a link is described by its own state, not
 * its target's.
 */
#include "platform/EntryState.h"

#include <fcntl.h>

namespace kolvex {

ItemState stateFrom(const struct stat& st) {
    ItemState state;
    state.device = quint64(st.st_dev);
    state.inode = quint64(st.st_ino);
    // Regular files, folders and links get their own kind; sockets, FIFOs and devices all become
    // Other.
    state.kind = S_ISREG(st.st_mode)   ? ItemState::Kind::File
                 : S_ISDIR(st.st_mode) ? ItemState::Kind::Folder
                 : S_ISLNK(st.st_mode) ? ItemState::Kind::Link
                                       : ItemState::Kind::Other;
    state.size = qint64(st.st_size);
    state.modifiedSecs = qint64(st.st_mtim.tv_sec);
    // tv_nsec stays below one billion, so it fits in qint32.
    state.modifiedNsecs = qint32(st.st_mtim.tv_nsec);
    state.changedSecs = qint64(st.st_ctim.tv_sec);
    state.changedNsecs = qint32(st.st_ctim.tv_nsec);
    return state;
}

std::optional<ItemState> entryState(int folderFd, const char* name) {
    struct stat st;
    if (::fstatat(folderFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    return stateFrom(st);
}

Acted checkEntry(int folderFd, const char* name, const ItemState& judged) {
    const std::optional<ItemState> now = entryState(folderFd, name);
    // Every fstatat failure gives Failed, whatever its cause.
    if (!now)
        return Acted::Failed;
    return judged.stillHolds(*now) ? Acted::Done : Acted::Changed;
}

}  // namespace kolvex
