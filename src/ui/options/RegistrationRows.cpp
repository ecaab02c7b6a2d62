#include "ui/options/RegistrationRows.h"

#include "ui/options/RegistrationColumns.h"

namespace kolvex {
namespace {

// The recycle-bin and day lists may be empty as a whole: every registration then has an
// empty element.
bool mayBeEmptyList(Column column) {
    return column == Column::Recycle || column == Column::Days;
}

}  // namespace

LoadedRows rowsFromSettings(OperationCode code, const OperationSettings& record) {
    LoadedRows result;
    const bool transfer = code == OperationCode::TR;
    if ((transfer ? record.MTPATH : record.PATH).isEmpty())
        return result;
    const qsizetype count = splitList(transfer ? record.SKPATH : record.PATH).size();
    const QList<Column> columns = pageColumns(code);
    QList<QStringList> lists;
    for (Column column : columns) lists.append(splitList(record.*columnList(column)));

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
        // A registration the scheduler knows nothing of yet waits for its start minute once the
        // dialog has had it.
        row.run = record.registrations.value(i).run;
        if (row.run.phase == RunState::Phase::Unknown)
            row.run.phase = RunState::Phase::Waiting;
        result.rows.append(row);
    }
    return result;
}

void storeRows(OperationCode code, const QList<RegistrationRow>& rows, OperationSettings& record) {
    const QList<Column> columns = pageColumns(code);
    for (qsizetype c = 0; c < columns.size(); ++c) {
        QStringList elements;
        for (const RegistrationRow& row : rows) elements.append(storedValue(columns[c], row.cells.value(c)));
        record.*columnList(columns[c]) = joinList(elements);
    }
    record.registrations = parseRegistrations(code, record);
    for (qsizetype i = 0; i < record.registrations.size() && i < rows.size(); ++i)
        record.registrations[i].run = rows[i].run;
}

}  // namespace kolvex
