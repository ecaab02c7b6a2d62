#pragma once

#include "log/HistoryText.h"
#include "log/ResultLogModel.h"
#include "platform/Failure.h"

#include <QByteArray>
#include <QDate>

#include <optional>

namespace kolvex {

// History files. The current layout starts with the header line "Kolvex ver 1.2" and gives
// each row five lines: time, blank, name; then result, info and path each after 20 blanks;
// then an empty line (HistoryText.h writes it). An older layout of one fixed-column line per row
// is read too.

// The whole file for these rows, in list order (newest first), UTF-8 with CR LF.
QByteArray renderHistory(const QList<ResultRow>& rows);
// Writes it through a temporary file renamed over the old one.
bool writeHistory(const QString& path, const QList<ResultRow>& rows);

// What a reading gave: every row read until the end or until the first damaged record.
struct HistoryReading {
    QList<ResultRow> rows;
    std::optional<FailureKind> failure;
};
HistoryReading parseHistory(const QString& text);
HistoryReading readHistory(const QString& path);

// The name a history file is known by: the last path part up to its first ".".
QString historyBaseName(const QString& path);

// The file of one day's history in the user folder, saved there by date: yyyymmdd.log.
QString dailyHistoryFileName(const QDate& day);
// Whether a file name is that of a day's history file.
bool isDailyHistoryFileName(const QString& name);

}  // namespace kolvex
