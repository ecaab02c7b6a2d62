#pragma once

class QWidget;

namespace kolvex {

// Selects the whole text of an entry field, so that what the user types next replaces it.
class FieldSelection {
public:
    // Works on a line edit or an editable combo box; returns 0, or a failure number for a
    // control that has no selectable text (callers ignore it).
    int selectAllText(QWidget* field) const;
};

}  // namespace kolvex
