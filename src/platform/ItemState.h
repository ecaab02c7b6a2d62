#pragma once

#include <QtGlobal>

namespace kolvex {

// What an entry of a folder was when it was looked at: which item it is (device and inode), what
// kind, and the state a change to its content shows in (size, modification and change times to
// the nanosecond). An operation keeps the state it judged an item in and hands it to the call that
// acts on the item, which refuses to act when the entry no longer matches.
struct ItemState {
    enum class Kind : quint8 { None, File, Folder, Link, Other };
    // A time as the system keeps it: seconds since the epoch (any, even far beyond a year that
    // nanoseconds in 64 bits could count) and the nanoseconds within the second.
    struct Time {
        qint64 secs = 0;
        qint64 nsecs = 0;
        friend bool operator==(const Time&, const Time&) = default;
    };

    quint64 device = 0;
    quint64 inode = 0;
    Kind kind = Kind::None;
    qint64 size = 0;
    Time modified;
    Time changed;  // the inode's change time: any write, rename, link or permission change

    bool isFolder() const { return kind == Kind::Folder; }
    qint64 modifiedSecs() const { return modified.secs; }

    // Whether `now` is still the item judged as `this`, unchanged. A folder is judged by what it is,
    // not by what it holds: its size and times change with every entry made or removed in it, and
    // what it holds is checked by the call that acts on it. Anything else must match in full.
    bool stillHolds(const ItemState& now) const {
        if (device != now.device || inode != now.inode || kind != now.kind)
            return false;
        return kind == Kind::Folder || (size == now.size && modified == now.modified && changed == now.changed);
    }

    friend bool operator==(const ItemState&, const ItemState&) = default;
};

// What a call that acts on a judged item did: acted, found the item changed since it was judged
// (and left it as it is), or failed.
enum class Acted { Done, Changed, Failed };

}  // namespace kolvex
