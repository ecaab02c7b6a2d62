/*
 * Edits one word list in a QPlainTextEdit and writes it back through ListFileText, which keeps the
 * file's encoding and line ends. The Save button's enabled state follows the document's modified
 * flag, and save() clears that flag after a successful write. reject() checks the same flag before
 * it closes the dialog.
 */
#include "ui/main/ListFileEditor.h"

#include "platform/FileWriting.h"
#include "platform/Prompter.h"
#include "platform/Translation.h"
#include "ui/common/JapaneseFont.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kolvex {

ListFileEditor::ListFileEditor(Prompter& prompter, QString path, ListFileText list, QWidget* parent)
    : QDialog(parent), m_prompter(prompter), m_path(std::move(path)), m_list(std::move(list)) {
    setObjectName(QStringLiteral("ListFileEditor"));
    // The dialog deletes itself on close, so a caller may create it with new and show it without
    // keeping the pointer, as openListFile's fallback does.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QFileInfo(m_path).fileName());
    setFont(gothicFont());
    setSizeGripEnabled(true);

    auto* note = new QLabel(QCoreApplication::translate("MainWindow", "1行に1つずつ書いてください。"), this);
    note->setObjectName(QStringLiteral("lblNote"));
    m_editor = new QPlainTextEdit(m_list.text(), this);
    m_editor->setObjectName(QStringLiteral("txtList"));
    m_editor->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_save = new QPushButton(QCoreApplication::translate("MainWindow", "保存(&S)"), this);
    m_save->setObjectName(QStringLiteral("btnSave"));
    auto* close = new QPushButton(QCoreApplication::translate("MainWindow", "閉じる(&C)"), this);
    close->setObjectName(QStringLiteral("btnClose"));
    close->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_save);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note);
    layout->addWidget(m_editor, 1);
    layout->addLayout(buttons);
    resize(360, 420);

    // The document starts unmodified, so Save starts disabled. The connection below turns it on at
    // the first edit and off again once the text is saved.
    m_save->setEnabled(false);
    connect(m_editor->document(), &QTextDocument::modificationChanged, m_save, &QPushButton::setEnabled);
    connect(m_save, &QPushButton::clicked, this, &ListFileEditor::save);
    connect(close, &QPushButton::clicked, this, &ListFileEditor::reject);
}

bool ListFileEditor::save() {
    const QString name = QFileInfo(m_path).fileName();
    const std::optional<QByteArray> bytes = m_list.bytesFor(m_editor->toPlainText());
    // When the text cannot be encoded, the save stops before anything is written. The document
    // stays modified, so Save stays enabled.
    if (!bytes) {
        m_prompter.warn(
            QCoreApplication::translate("MainWindow", "%1 の文字コードでは書けない文字があります。").arg(name));
        return false;
    }
    if (!writeFileAtomically(m_path, *bytes)) {
        m_prompter.error(QCoreApplication::translate("MainWindow", "%1 を保存できませんでした。").arg(name));
        return false;
    }
    m_editor->document()->setModified(false);
    return true;
}

// Runs for the Close button and for Escape. Answering No keeps the dialog open with its edits.
void ListFileEditor::reject() {
    if (m_editor->document()->isModified() &&
        !m_prompter.askYesNo(QCoreApplication::translate("MainWindow", "変更が保存されていません。\n閉じますか？"),
                             programTitle(), Prompter::QuestionIcon::Warning))
        return;
    QDialog::reject();
}

}  // namespace kolvex
