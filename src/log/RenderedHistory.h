#pragma once

#include "log/ResultLogModel.h"

#include <QByteArray>
#include <QList>
#include <QObject>

namespace kolvex {

// The history file's text for `count` rows of the log from `first` (top first), read in place,
// with the file's header when asked.
QByteArray renderLogRows(const ResultLogModel& log, qsizetype first, qsizetype count, bool withHeader);

// The history file's text for the rows of a log, kept up to date as rows come, so that saving
// after every batch of rows only writes: each batch is turned into text once, when it arrives,
// into a piece of its own (small pieces are joined). Pieces are never changed once made, so a
// writer may hold a copy of the list while the log goes on.
class RenderedHistory : public QObject {
    Q_OBJECT

public:
    explicit RenderedHistory(const ResultLogModel& log, QObject* parent = nullptr);

    // The whole file, header first, as the writer wants it; made from all rows when not kept.
    QList<QByteArray> pieces();
    // Stops keeping the text (the log is no longer saved after every row); it is made again
    // when next asked for.
    void drop();

private:
    void rowsInserted(int first, int last);

    const ResultLogModel& m_log;
    QByteArray m_header;
    QList<QByteArray> m_rows;  // the rows' text, top of the log first
    bool m_kept = false;
};

}  // namespace kolvex
