#pragma once

#include "settings/OperationCode.h"
#include "ui/options/RegistrationRows.h"

#include <QString>

#include <optional>

namespace kolvex {

// The fields of the edit pane that hold one registration.
enum class EditField {
    Keyword,
    Extension,
    Source,
    Folder,
    Size,
    Unit,
    Comparison,
    Process,
    StartMinute,
    Interval,
    Days
};

// What the edit pane holds. A selector's text is empty when nothing is selected.
struct RegistrationInput {
    QString keyword;
    QString extension;
    QString source;  // transfer source folder
    QString folder;  // the folder, or the transfer destination
    QString size;
    QString unit;
    QString comparison;
    QString process;
    QString startMinute;
    QString interval;
    QString days;
    bool subfolders = false;
    bool recycle = false;

    bool operator==(const RegistrationInput&) const = default;
};

struct ValidationFailure {
    QString message;
    EditField field;
};

// The checks of the edit pane, in order; the first that fails is returned. An empty transfer
// keyword or extension becomes "*" and an empty day count "0" before the checks, and they keep
// those values whatever the outcome.
std::optional<ValidationFailure> checkInput(OperationCode code, RegistrationInput& input);

// The row for a validated input: folders get a trailing "/", the start minute two digits, and
// the run state starts afresh ("0", "0").
RegistrationRow rowFromInput(OperationCode code, const RegistrationInput& input);
// The edit pane's contents for a row of the code's page.
RegistrationInput inputFromRow(OperationCode code, const RegistrationRow& row);

// The general page's subfolder depth: a message when it is no number or outside 0 to 128.
std::optional<QString> checkDepth(const QString& depth);

}  // namespace kolvex
