#pragma once

#include "platform/ItemState.h"
#include "platform/StopCheck.h"

#include <QByteArray>

namespace kolvex {

// Moves the file (or link, as a link) `name` of the folder open as fromFd to `newName` in the
// folder open as toFd by copying it, as a move to another volume must. The file copied is the one
// opened, and only while it is the item judged; the copy is written under a hidden temporary name
// in the target folder, flushed to the disk with the source's time and permissions, and only then
// renamed to its name, never over an existing entry; the source goes last, and only while it is
// still the file copied, unchanged. So the target name only ever holds the whole file: a failure,
// a change or a stop removes the copy and leaves the source as it was, and a kill leaves at most
// the hidden temporary (see isLeftoverCopy). The stop check is asked between blocks.
Acted moveByCopy(int fromFd, const QByteArray& name, const ItemState& judged, int toFd, const QByteArray& newName,
                 const StopCheck& stop = {});

// Whether a name is that of a hidden temporary copy that moveByCopy made and a killed run left:
// "." + a name + ".kolvex-part-" + six letters or digits.
bool isLeftoverCopy(const QByteArray& name);

}  // namespace kolvex
