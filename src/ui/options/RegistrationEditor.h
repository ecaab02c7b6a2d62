#pragma once

#include "ui/options/OptionsLayout.h"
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

// The edit pane of a registration page: the fields of one registration, the set of them that
// a page shows, and moving a registration between the fields and a RegistrationInput.
class RegistrationEditor : public QWidget {
    Q_OBJECT

public:
    RegistrationEditor(FocusHighlighter& highlighter, QWidget* parent);

    // Shows the fields of a code's page; none for no code.
    void setFieldSet(std::optional<OperationCode> code);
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

    QWidget* field(EditField field) const;
    // The transfer source (0) and the folder or destination (1) fields.
    QLineEdit* folderField(int index) const;

    // Preferred sizes in pixels, and placing the controls (pixels, pane coordinates).
    QHash<optionslayout::EditControl, QSize> naturalSizes() const;
    // The narrowest each field and selector may become, in pixels: two digits wide.
    QHash<optionslayout::EditControl, int> leastWidths() const;
    void place(const QHash<optionslayout::EditControl, QRect>& geometry);

Q_SIGNALS:
    // A "..." button: 0 beside the source folder, 1 beside the folder.
    void browseRequested(int index);

private:
    QLabel* addLabel(optionslayout::EditControl id, const QString& caption, const QString& name, QWidget* buddy);
    QLineEdit* addLineEdit(optionslayout::EditControl id, const QString& name, bool rightAligned, int maxLength = 0);
    QComboBox* addSelector(optionslayout::EditControl id, const QString& name, const QStringList& entries);
    void addBrowseButton(optionslayout::EditControl id, const QString& name, int index);

    FocusHighlighter& m_highlighter;
    QHash<optionslayout::EditControl, QWidget*> m_controls;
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
