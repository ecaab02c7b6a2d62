#pragma once

#include "settings/Settings.h"
#include "ui/options/RegistrationRows.h"
#include "ui/options/WorkingCopy.h"

#include <QList>

#include <functional>
#include <optional>

namespace kolvex {

// A registration that 反映 would make delete for good from its next tick on: added or changed
// in the dialog, active, of a code that deletes, without ゴミ箱に移動.
struct PermanentDeletion {
    OperationCode code;
    RegistrationRow row;
    QString folder;
};

// What decides what a registration deletes: every cell but its start minute and interval.
QString deletionEffect(OperationCode code, const RegistrationRow& row);

// The registrations of `working` that delete for good and stand in `applied` in no such form yet.
QList<PermanentDeletion> newPermanentDeletions(const Settings& applied, const WorkingCopy& working);

// What a completed preview found.
struct PreviewTotals {
    qint64 items = 0;
    qint64 bytes = 0;
};

// The one question 反映 asks before applying them. With a preview's totals for every one of them
// it names what would go; without, it offers the preview first: No applies nothing and previews.
struct ApplyQuestion {
    QString text;
    bool offersPreview = false;
};
ApplyQuestion applyQuestion(const QList<PermanentDeletion>& deletions,
                            const std::function<std::optional<PreviewTotals>(const PermanentDeletion&)>& previewed);

}  // namespace kolvex
