#pragma once

#include "settings/OperationCode.h"
#include "settings/Settings.h"

#include <QList>
#include <QStringList>

namespace kolvex {

// One row of a registration list: the visible cells in the page's column order, and the
// registration's run state, which travels with the row.
struct RegistrationRow {
    QStringList cells;
    RunState run = {RunState::Phase::Waiting, 0};

    friend bool operator==(const RegistrationRow&, const RegistrationRow&) = default;
};

// The rows of a record. `complete` is false when a list had fewer elements than the folder
// list (a damaged settings file): the rows before the first missing element are kept.
struct LoadedRows {
    QList<RegistrationRow> rows;
    bool complete = true;
};

LoadedRows rowsFromSettings(OperationCode code, const OperationSettings& record);
// Rebuilds every list of the code's record from the rows, in their order, and its registrations
// with each row's run state; no rows give empty lists.
void storeRows(OperationCode code, const QList<RegistrationRow>& rows, OperationSettings& record);

}  // namespace kolvex
