#pragma once

#include "ui/main/ListFileText.h"

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace kolvex {

class Prompter;

// Kolvex's own simple editor of a word list, for a desktop where no program opens text files:
// one entry a line, saved in the file's own encoding and line ends. Closing with unsaved
// changes asks first.
class ListFileEditor : public QDialog {
    Q_OBJECT

public:
    ListFileEditor(Prompter& prompter, QString path, ListFileText list, QWidget* parent = nullptr);

    QPlainTextEdit* editor() const { return m_editor; }
    // Writes the list; false, after a message, when it cannot be written.
    bool save();

    void reject() override;

private:
    Prompter& m_prompter;
    QString m_path;
    ListFileText m_list;
    QPlainTextEdit* m_editor;
    QPushButton* m_save;
};

}  // namespace kolvex
