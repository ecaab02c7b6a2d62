#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

namespace kolvex {

// Writes that are known good before they count: every byte written, flushed to the device, and
// only then put in place. A full disk or a failing device leaves what was there before.

// Replaces the file (or makes it): the bytes go to a new file in the same folder, which is
// synced and then renamed over the old one; the folder is synced last. A path that is a link
// writes the file the link points at. False on any failure: the old file then stays as it was
// and no temporary file is left.
bool writeFileAtomically(const QString& path, const QByteArray& bytes);
// The same for a file given in pieces, written one after the other.
bool writeFileAtomically(const QString& path, const QList<QByteArray>& pieces);

// The file a temporary of writeFileAtomically stands in for, when `name` (a name without folder)
// has the exact form the temporaries are made in: "." + the file's name + "." + a random number
// below 2^32 written in base 36 (digits and lowercase letters, no leading zero). Empty otherwise.
QString fileOfTemporaryName(const QString& name);

// Adds the bytes at the end of the file (made when missing), all or nothing: a write that
// cannot be finished is cut back to the old end.
bool appendToFile(const QString& path, const QByteArray& bytes);

// Writes all the bytes to the descriptor, going on after an interrupted write; false when a write
// fails or writes nothing.
bool writeAll(int fd, QByteArrayView bytes);

// Makes a new file holding the bytes; fails when the path exists. A new file that cannot be
// written whole is removed again.
bool createFileWith(const QString& path, const QByteArray& bytes);

}  // namespace kolvex
