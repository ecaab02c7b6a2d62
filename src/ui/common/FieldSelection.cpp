/*
 * Selects all text of a line edit, or of an editable combo box's own line edit, and returns a
 * failure number for any other widget.
 */
#include "ui/common/FieldSelection.h"

#include "platform/Failure.h"

#include <QComboBox>
#include <QLineEdit>

namespace kolvex {

int FieldSelection::selectAllText(QWidget* field) const {
    QLineEdit* edit = qobject_cast<QLineEdit*>(field);
    // A non-editable combo box has no line edit, so it falls through to the failure.
    if (!edit)
        if (auto* combo = qobject_cast<QComboBox*>(field))
            edit = combo->lineEdit();
    if (!edit)
        return failureOf(FailureKind::InvalidArgument).number;
    edit->setSelection(0, static_cast<int>(edit->text().size()));
    return 0;
}

}  // namespace kolvex
