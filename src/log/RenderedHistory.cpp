#include "log/RenderedHistory.h"

#include "log/HistoryText.h"

namespace kolvex {
namespace {

// A new piece smaller than this is joined to its neighbour, so that rows added one by one do
// not make one piece each.
constexpr qsizetype kSmallPiece = 64 * 1024;

}  // namespace

QByteArray renderLogRows(const ResultLogModel& log, qsizetype first, qsizetype count, bool withHeader) {
    return renderHistoryText(
        count, [&log, first](qsizetype i) -> const ResultRow& { return log.row(first + i); }, withHeader);
}

RenderedHistory::RenderedHistory(const ResultLogModel& log, QObject* parent)
    : QObject(parent), m_log(log), m_header(renderHistoryText(0, {}, true)) {
    connect(&log, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { rowsInserted(first, last); });
    connect(&log, &QAbstractItemModel::modelReset, this, [this] { m_rows.clear(); });
    connect(&log, &QAbstractItemModel::rowsRemoved, this, &RenderedHistory::drop);
}

QList<QByteArray> RenderedHistory::pieces() {
    if (!m_kept) {
        m_rows = {renderLogRows(m_log, 0, m_log.size(), false)};
        m_kept = true;
    }
    return QList<QByteArray>{m_header} + m_rows;
}

void RenderedHistory::drop() {
    m_rows.clear();
    m_kept = false;
}

// New rows come at the top (a run's batch) or at the bottom (a file read in).
void RenderedHistory::rowsInserted(int first, int last) {
    if (!m_kept)
        return;
    const QByteArray text = renderLogRows(m_log, first, last - first + 1, false);
    if (first == 0) {
        if (!m_rows.isEmpty() && m_rows.first().size() < kSmallPiece)
            m_rows.first() = text + m_rows.first();
        else
            m_rows.prepend(text);
    } else if (last == m_log.size() - 1) {
        if (!m_rows.isEmpty() && m_rows.last().size() < kSmallPiece)
            m_rows.last() += text;
        else
            m_rows.append(text);
    } else {
        drop();
    }
}

}  // namespace kolvex
