#pragma once

#include <QtGlobal>

namespace kolvex {

// What an entry of a folder was when it was looked at: which item it is (device and inode), what
// kind, and the state a change to its content shows in (size, modification and change times to
// the nanosecond). An operation keeps the state it judged an item in and hands it to the call that
// acts on the item, which refuses to act when the entry no longer matches.
struct ItemState {
    enum class Kind : quint8 { None, File, Folder, Link, Other };

    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    // The modification time and the inode's change time (any write, rename, link or permission
    // change): seconds since the epoch, any the system holds, and the nanoseconds within the
    // second. A listing keeps one state per file, so the fields take no more room than they need.
    qint64 modifiedSecs = 0;
    qint64 changedSecs = 0;
    qint32 modifiedNsecs = 0;
    qint32 changedNsecs = 0;
    Kind kind = Kind::None;

    bool isFolder() const { return kind == Kind::Folder; }

    // Whether `now` is still the item judged as `this`, unchanged. A folder is judged by what it is,
    // not by what it holds: its size and times change with every entry made or removed in it, and
    // what it holds is checked by the call that acts on it. Anything else must match in full.
    bool stillHolds(const ItemState& now) const {
        if (device != now.device || inode != now.inode || kind != now.kind)
            return false;
        return kind == Kind::Folder ||
               (size == now.size && modifiedSecs == now.modifiedSecs && modifiedNsecs == now.modifiedNsecs &&
                changedSecs == now.changedSecs && changedNsecs == now.changedNsecs);
    }

    friend bool operator==(const ItemState&, const ItemState&) = default;
};

// What a call that acts on a judged item did: acted, found the item changed since it was judged
// (and left it as it is), or failed.
enum class Acted { Done, Changed, Failed };

}  // namespace kolvex
