#pragma once

#include "ui/options/RegistrationInput.h"

#include <QHash>
#include <QWidget>

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kolvex {

class FocusHighlighter;

// The controls of the edit pane.
enum class EditControl {
    KeywordLabel,
    KeywordField,
    ExtensionLabel,
    ExtensionField,
    SourceLabel,
    SourceField,
    SourceButton,
    FolderLabel,
    FolderField,
    FolderButton,
    SizeLabel,
    SizeField,
    UnitSelector,
    ComparisonSelector,
    ProcessLabel,
    ProcessSelector,
    StartLabel,
    StartField,
    IntervalLabel,
    IntervalField,
    EveryLabel,
    DaysLabel,
    DaysField,
    DaysNote,
    SubfolderCheck,
    RecycleCheck,
};

// The edit pane of a registration page: the fields of one registration in rows, the set of them
// that a page shows, and moving a registration between the fields and a RegistrationInput. The
// rows stand in one order on every page (keyword, source, folder, size, times, days, checks); a
// page shows the rows it uses, each control as wide as its text or, for fields, sharing what is left.
class RegistrationEditor : public QWidget {
    Q_OBJECT

public:
    RegistrationEditor(FocusHighlighter& highlighter, QWidget* parent);

    // Shows the fields of a code's page; none for no code.
    void setFieldSet(std::optional<OperationCode> code);
    // Keeps the pane at least as wide as the widest page needs, so that the window's least
    // width holds every page.
    void keepRoomForEveryPage();
    // The folder field is the transfer destination on the transfer page.
    void setFolderIsDestination(bool destination);
    // Empties every field, sets the selectors to no selection and unchecks both boxes.
    void clear();

    RegistrationInput input() const;
    // Takes back what validation filled into empty fields ("*" and "0").
    void showValidatedDefaults(const RegistrationInput& input);
    // Fills the fields from a row of the page, in the order of its columns. Stops and returns
    // false at a selector value that is none of its entries (a damaged settings file).
    bool load(OperationCode code, const RegistrationInput& input);
    // Puts back what `input()` took, half-filled fields and unselected selectors included.
    void restore(const RegistrationInput& input);
    // Whether any field holds something, a selector a choice or a box a tick.
    bool isBlank() const;

    QWidget* field(EditField field) const;
    // The transfer source (0) and the folder or destination (1) fields.
    QLineEdit* folderField(int index) const;

    QWidget* control(EditControl id) const { return m_controls.value(id); }

Q_SIGNALS:
    // A "..." button: 0 beside the source folder, 1 beside the folder.
    void browseRequested(int index);

private:
    QLabel* addLabel(EditControl id, const QString& caption, const QString& name, QWidget* buddy);
    QLineEdit* addLineEdit(EditControl id, const QString& name, bool rightAligned, int maxLength = 0);
    QComboBox* addSelector(EditControl id, const QString& name, const QStringList& entries);
    void addBrowseButton(EditControl id, const QString& name, int index);
    void layOutRows();

    FocusHighlighter& m_highlighter;
    QHash<EditControl, QWidget*> m_controls;
    QLineEdit* m_keyword;
    QLineEdit* m_extension;
    QLineEdit* m_source;
    QLineEdit* m_folder;
    QLabel* m_folderLabel;
    QLineEdit* m_size;
    QComboBox* m_unit;
    QComboBox* m_comparison;
    QComboBox* m_process;
    QLineEdit* m_start;
    QLineEdit* m_interval;
    QLineEdit* m_days;
    QCheckBox* m_subfolders;
    QCheckBox* m_recycle;
};

}  // namespace kolvex
