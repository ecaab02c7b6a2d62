// The options dialog's commands: the four buttons, the list's rows and headers, the general
// page's immediate actions, the folder buttons and the close prompt.
#include "ui/options/OptionsDialog.h"

#include "platform/Autostart.h"
#include "platform/ErrorLogLabels.h"
#include "platform/Translation.h"
#include "ui/common/FolderPicker.h"
#include "ui/options/GeneralPage.h"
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

// The entry's file name stays Japanese in every language: a change of language must find and
// replace the entry written before.
AutostartEntry startupEntry() {
    return AutostartEntry(programTitle() + QStringLiteral("へのショートカット"), programTitle());
}

}  // namespace

void OptionsDialog::runButton(const std::function<void()>& action) {
    const RepaintLock lock(this);
    m_context.errorLog.guard(kModule, ErrorLogLabel::btnRegist_Click, action);
}

void OptionsDialog::addRegistration() {
    runButton([this] { addOrUpdate(false); });
}

void OptionsDialog::updateRegistration() {
    runButton([this] { addOrUpdate(true); });
}

void OptionsDialog::deleteRegistration() {
    runButton([this] { deleteSelected(); });
}

void OptionsDialog::applyChanges() {
    runButton([this] { applyAll(); });
}

std::optional<RegistrationRow> OptionsDialog::checkedEditPane() {
    if (!m_page)
        return std::nullopt;
    const OperationCode code = m_page->code();
    RegistrationInput input = m_editor->input();
    std::optional<ValidationFailure> failure = checkInput(code, input);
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

void OptionsDialog::addOrUpdate(bool update) {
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

void OptionsDialog::deleteSelected() {
    if (!m_page || !m_page->removeSelected())
        return;
    finishRowEdit();
}

// After add, update and delete: the code's lists are rebuilt from the rows in their order.
void OptionsDialog::finishRowEdit() {
    storeRows(m_page->code(), m_page->rows(), m_working[m_page->code()]);
    markChanged();
    clearEditPane();
    m_list->showPage(*m_page);
}

void OptionsDialog::applyAll() {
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
    clearEditPane();
    m_general->store(m_context.settings().system);
    const bool written = m_working.applyTo(m_context.settings(), m_context.ini());
    const LanguageChoice language = m_general->languageChoice();
    const bool languageKept =
        language == readLanguageChoice(languageChoiceFile()) || writeLanguageChoice(languageChoiceFile(), language);
    m_applyButton->setEnabled(false);
    m_changed = false;
    if (m_page)
        m_list->showPage(*m_page);
    // Applied in memory all the same (the exit writes it again); the file's failure is logged.
    if (!written || !languageKept)
        throw KolvexError(FailureKind::PermissionDenied);
}

void OptionsDialog::loadRow(int row) {
    m_context.errorLog.guard(kModule, ErrorLogLabel::List_ItemClick, [&] {
        if (!m_page || row < 0 || row >= m_page->rows().size())
            return;
        const bool loaded = m_editor->load(m_page->code(), inputFromRow(m_page->code(), m_page->rows()[row]));
        if (!loaded)
            throw KolvexError(FailureKind::InvalidArgument);
        m_page->select(row);
    });
}

void OptionsDialog::sortListBy(int column) {
    if (!m_page)
        return;
    m_page->sortBy(column);
    m_list->showPage(*m_page);
}

void OptionsDialog::markChanged() {
    m_changed = true;
    m_applyButton->setEnabled(true);
}

// Acts at once, before any apply; neither 反映 nor the changed flag is touched.
void OptionsDialog::setStartAtLogOn(bool checked) {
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
void OptionsDialog::browseForFolder(int index) {
    FolderPicker browser(m_context.prompter);
    const QString typed = m_editor->folderField(index)->text();
    browser.setStartFolder(!typed.isEmpty() && QFileInfo(typed).isDir() ? typed : QDir::homePath());
    browser.setTitle(QCoreApplication::translate("Options", "フォルダを選択してください"));
    const QString chosen = browser.pick();
    if (!chosen.isEmpty())
        m_editor->folderField(index)->setText(chosen);
}

void OptionsDialog::reject() {
    if (m_changed && !m_context.prompter.askYesNo(
                         QCoreApplication::translate("Options", "設定が反映されていません。\n終了しますか？"),
                         programTitle(), Prompter::QuestionIcon::Warning))
        return;
    QDialog::reject();
}

}  // namespace kolvex
