#pragma once

#include "platform/ItemState.h"

#include <QString>

namespace kolvex {

// One item a run sent to the trash, moved or deleted for good, as the journal keeps it.
struct JournaledAction {
    enum class Kind { Trashed, Moved, Deleted };

    Kind kind = Kind::Deleted;
    QString before;  // where the item stood before the run
    QString placed;  // where it went: its entry in the trash, or its new path; empty when deleted
    // The item where it went: device, inode, kind, size and modification time are what bringing
    // it back checks (a rename changes the change time, so that is not kept).
    ItemState identity;

    bool undoable() const { return kind != Kind::Deleted; }
};

// Where a run records each item it acts on, as it acts. record() may be called from any thread
// of the run and never blocks on the disk; a journal that cannot be written reports that once and
// the run goes on.
class ActionJournal {
public:
    virtual ~ActionJournal() = default;
    virtual void record(const JournaledAction& action) = 0;
};

}  // namespace kolvex
