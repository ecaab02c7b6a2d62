#pragma once

#include "platform/StopCheck.h"

#include <QByteArray>

namespace kolvex {

// Moves a file (or a link, as a link) by copying it, as a move to another volume must. The copy
// is written under a hidden temporary name in the target folder, flushed to the disk with the
// source's time and permissions, and only then renamed to its name, never over an existing
// entry; the source goes last. So the target name only ever holds the whole file: a failure or a
// stop removes the temporary copy and leaves the source as it was, and a kill leaves at most the
// hidden temporary. The stop check is asked between blocks. True when the file moved.
bool moveByCopy(const QByteArray& from, const QByteArray& to, const StopCheck& stop = {});

}  // namespace kolvex
