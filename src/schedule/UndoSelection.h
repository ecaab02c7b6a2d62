#pragma once

#include "journal/JournalStore.h"
#include "journal/Undo.h"
#include "log/ResultLogModel.h"

#include <QList>

namespace kolvex {

// What 元に戻す would bring back for chosen rows of the result log: a summary row stands for its
// run in the journal (the run of its operation on its folder that started last before the row was
// written), a detail row of an item deleted or transferred for the item the journal recorded last
// under its path. Other rows stand for nothing.
struct UndoChoice {
    UndoRequest request;
    int undoable = 0;        // items that can still be brought back
    int deletedForGood = 0;  // items deleted for good, which cannot

    bool possible() const { return undoable > 0; }
};

UndoChoice undoChoice(JournalStore& journal, const QList<ResultRow>& rows);

// Why the command cannot run for the choice, for the status bar.
QString undoRefusal(const UndoChoice& choice);

}  // namespace kolvex
