#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace kolvex {

// Kolvex writes its text files as UTF-8 without BOM with CR LF line ends. It reads UTF-8 with or
// without BOM and falls back to Shift_JIS (CP932) for files from Windows systems. A file that is
// neither reads as UTF-8 in which each byte outside a valid sequence is an escape U+DC80..U+DCFF
// (see NativeNames.h), and the escapes are written back as their bytes: such a file read and
// written again keeps every byte.
QString decodeText(const QByteArray& bytes);
QByteArray encodeText(const QString& text);

// Splits at CR LF or LF. A line end after the last line does not make an empty last line.
QStringList splitLines(const QString& text);
// Joins the lines, each followed by CR LF.
QByteArray encodeLines(const QStringList& lines);

// Reads and decodes a whole file; std::nullopt when it cannot be read.
std::optional<QString> readTextFile(const QString& path);
// The file's bytes as they are; nothing when it cannot be read whole.
std::optional<QByteArray> readFileBytes(const QString& path);

}  // namespace kolvex
