#include "ui/options/RegistrationRows.h"

#include "ui/options/RegistrationColumns.h"

namespace kolvex {
namespace {

QString runStateCell(const QStringList& elements, qsizetype i) {
    const QString value = elements.value(i);
    return value.isEmpty() ? QStringLiteral("0") : value;
}

// The recycle-bin and day lists may be empty as a whole: every registration then has an
// empty element.
bool mayBeEmptyList(Column column) { return column == Column::Recycle || column == Column::Days; }

}  // namespace

LoadedRows rowsFromSettings(OperationCode code, const OperationSettings& record) {
    LoadedRows result;
    const bool transfer = code == OperationCode::TR;
    if ((transfer ? record.MTPATH : record.PATH).isEmpty())
        return result;
    const qsizetype count = splitList(transfer ? record.SKPATH : record.PATH).size();
    const QList<Column> columns = pageColumns(code);
    QList<QStringList> lists;
    for (Column column : columns)
        lists.append(splitList(record.*columnList(column)));
    const QStringList started = splitList(record.Started);
    const QStringList lastRun = splitList(record.LastRun);

    for (qsizetype i = 0; i < count; ++i) {
        RegistrationRow row;
        for (qsizetype c = 0; c < columns.size(); ++c) {
            const bool wholeListEmpty = lists[c].isEmpty() && mayBeEmptyList(columns[c]);
            if (i >= lists[c].size() && !wholeListEmpty) {
                result.complete = false;
                return result;
            }
            row.cells.append(shownValue(columns[c], lists[c].value(i)));
        }
        row.started = runStateCell(started, i);
        row.lastRun = runStateCell(lastRun, i);
        result.rows.append(row);
    }
    return result;
}

void storeRows(OperationCode code, const QList<RegistrationRow>& rows, OperationSettings& record) {
    const QList<Column> columns = pageColumns(code);
    for (qsizetype c = 0; c < columns.size(); ++c) {
        QStringList elements;
        for (const RegistrationRow& row : rows)
            elements.append(storedValue(columns[c], row.cells.value(c)));
        record.*columnList(columns[c]) = joinList(elements);
    }
    QStringList started;
    QStringList lastRun;
    for (const RegistrationRow& row : rows) {
        started.append(row.started);
        lastRun.append(row.lastRun);
    }
    record.Started = joinList(started);
    record.LastRun = joinList(lastRun);
}

}  // namespace kolvex
