// The options dialog's commands: the four buttons, the list's rows and headers, the general
// page's immediate actions, the folder buttons and the close prompt.
#include "ui/options/frmOption.h"

#include "platform/Autostart.h"
#include "platform/ErrorLogLabels.h"
#include "ui/common/CBrowseFolder.h"
#include "ui/common/Twips.h"
#include "ui/options/GeneralPage.h"
#include "ui/options/OptionsLayout.h"
#include "ui/options/ProtectedFolderCheck.h"
#include "ui/options/RegistrationEditor.h"
#include "ui/options/RegistrationListView.h"
#include "ui/options/RepaintLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace kolvex {
namespace {

constexpr QLatin1StringView kModule = ErrorLogLabel::frmOption;

AutostartEntry startupEntry() {
    return AutostartEntry(programTitle() + QStringLiteral("へのショートカット"), programTitle());
}

}  // namespace

void frmOption::btnRegist_Click(int index) {
    const RepaintLock lock(this);
    m_context.errorLog.guard(kModule, ErrorLogLabel::btnRegist_Click, [&] {
        switch (index) {
            case optionslayout::Add:
                addOrUpdate(false);
                break;
            case optionslayout::Update:
                addOrUpdate(true);
                break;
            case optionslayout::Delete:
                deleteSelected();
                break;
            case optionslayout::Apply:
                applyAll();
                break;
            default:
                break;
        }
    });
}

std::optional<RegistrationRow> frmOption::checkedEditPane() {
    if (!m_page)
        return std::nullopt;
    const OperationCode code = m_page->code();
    RegistrationInput input = m_editor->input();
    std::optional<ValidationFailure> failure = F_CheckControls(code, input);
    if (!failure)
        failure = checkProtectedFolder(code, input, m_context.userFolder);
    m_editor->showValidatedDefaults(input);
    if (failure) {
        m_context.prompter.warn(failure->message, programTitle());
        m_editor->field(failure->field)->setFocus(Qt::OtherFocusReason);
        return std::nullopt;
    }
    return rowFromInput(code, input);
}

void frmOption::addOrUpdate(bool update) {
    const std::optional<RegistrationRow> checked = checkedEditPane();
    if (!checked)
        return;
    const RegistrationRow& row = *checked;
    if (update) {
        if (!m_page->replaceSelected(row))
            return;
    } else {
        m_page->add(row);
    }
    finishRowEdit();
}

void frmOption::deleteSelected() {
    if (!m_page || !m_page->removeSelected())
        return;
    finishRowEdit();
}

// After add, update and delete: the code's lists are rebuilt from the rows in their order.
void frmOption::finishRowEdit() {
    storeRows(m_page->code(), m_page->rows(), m_working[m_page->code()]);
    markChanged();
    S_ClearControls();
    m_list->showPage(*m_page, Twips(*this));
}

void frmOption::applyAll() {
    if (const std::optional<QString> message = checkDepth(m_general->depthField()->text())) {
        m_context.prompter.warn(*message, programTitle());
        // The depth lives on the general page: bring it into view before giving it the focus.
        if (m_currentNode != 1)
            if (QTreeWidgetItem* general = m_tree->topLevelItem(0))
                m_tree->setCurrentItem(general);
        m_general->depthField()->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!confirmPermanentDeletions())
        return;
    S_ClearControls();
    const bool written = m_working.applyTo(m_context.settings(), m_context.ini());
    m_general->store(m_context.settings().system);
    m_buttons[optionslayout::Apply]->setEnabled(false);
    m_changed = false;
    if (m_page)
        m_list->showPage(*m_page, Twips(*this));
    // Applied in memory all the same (the exit writes it again); the file's failure is logged.
    if (!written)
        throw KolvexError(FailureKind::PermissionDenied);
}

void frmOption::List_ItemClick(int row) {
    m_context.errorLog.guard(kModule, ErrorLogLabel::List_ItemClick, [&] {
        if (!m_page || row < 0 || row >= m_page->rows().size())
            return;
        const bool loaded = m_editor->load(m_page->code(), inputFromRow(m_page->code(), m_page->rows()[row]));
        if (!loaded)
            throw KolvexError(FailureKind::InvalidArgument);
        m_page->select(row);
    });
}

void frmOption::List_ColumnClick(int column) {
    if (!m_page)
        return;
    m_page->sortBy(column);
    m_list->showPage(*m_page, Twips(*this));
}

void frmOption::markChanged() {
    m_changed = true;
    m_buttons[optionslayout::Apply]->setEnabled(true);
}

// Acts at once, before any apply; neither 反映 nor the changed flag is touched.
void frmOption::chkStart_Click(bool checked) {
    m_context.errorLog.guard(kModule, ErrorLogLabel::chkStart_Click, [&] {
        if (!checked) {
            startupEntry().remove();  // a missing or undeletable entry is no concern here
            return;
        }
        if (!startupEntry().create(QCoreApplication::applicationFilePath()))
            throw KolvexError(FailureKind::PathAccess);
    });
}

// The picker opens at the folder in the field, or at the user's home when the field names none.
void frmOption::F_GetFolder(int index) {
    CBrowseFolder browser(m_context.prompter);
    const QString typed = m_editor->folderField(index)->text();
    browser.setInitDir(!typed.isEmpty() && QFileInfo(typed).isDir() ? typed : QDir::homePath());
    browser.setTitle(QStringLiteral("フォルダを選択してください"));
    const QString chosen = browser.Show();
    if (!chosen.isEmpty())
        m_editor->folderField(index)->setText(chosen);
}

void frmOption::reject() {
    if (m_changed && !m_context.prompter.askYesNo(QStringLiteral("設定が反映されていません。\n終了しますか？"),
                                                  programTitle(), Prompter::QuestionIcon::Warning))
        return;
    QDialog::reject();
}

}  // namespace kolvex
