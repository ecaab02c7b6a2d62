#pragma once

#include "log/ResultLogModel.h"

#include <QByteArray>

#include <functional>

namespace kolvex {

// The current layout: result, info and path start at character 21; a summary row's time takes
// characters 1 to 19.
inline constexpr int kHistoryIndent = 20;
inline constexpr int kHistoryTimeWidth = 19;

// The header line of the current layout, without its line end.
QString historyHeader();

// The text of history files in the current layout, as UTF-8 with CR LF: five lines for each of
// `count` rows, rowAt(0) first; with the header line before them when asked. The text is built
// in one buffer sized once for the worst case.
using RowAt = std::function<const ResultRow&(qsizetype)>;
QByteArray renderHistoryText(qsizetype count, const RowAt& rowAt, bool withHeader);

}  // namespace kolvex
