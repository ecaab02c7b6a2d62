// The options dialog's preview (試行) of a registration and the question 反映 asks before a
// registration starts deleting for good.
#include "ui/options/OptionsDialog.h"

#include "platform/ErrorLogLabels.h"
#include "ui/options/GeneralPage.h"
#include "ui/options/PreviewWindow.h"
#include "ui/options/RegistrationInput.h"

#include <QLineEdit>

namespace kolvex {

// Finds the registrations that 反映 would newly make delete for good. With none it returns true at
// once. Otherwise it asks one question, built with the totals of any finished previews. Yes lets
// 反映 go on; no returns false, so 反映 stops.
bool OptionsDialog::confirmPermanentDeletions() {
    const QList<PermanentDeletion> deletions = newPermanentDeletions(m_context.settings(), m_working);
    if (deletions.isEmpty())
        return true;
    // Looks a preview up by previewKey, so a preview only counts while the registration and the
    // depth are as they were when it ran.
    const auto previewed = [this](const PermanentDeletion& deletion) -> std::optional<PreviewTotals> {
        const auto found = m_previewed.constFind(previewKey(deletion.code, deletion.row));
        return found == m_previewed.cend() ? std::nullopt : std::optional<PreviewTotals>(*found);
    };
    const ApplyQuestion question = applyQuestion(deletions, previewed);
    if (m_context.prompter.askYesNo(question.text, programTitle(), Prompter::QuestionIcon::Warning))
        return true;
    // On a no, one preview window opens, for the first deletion not yet previewed, and only when
    // the question offered a preview.
    if (question.offersPreview)
        for (const PermanentDeletion& deletion : deletions)
            if (!previewed(deletion)) {
                startPreview(deletion.code, deletion.row);
                break;
            }
    return false;
}

// checkedEditPane has already warned and moved the focus when a check fails, so no preview starts
// then.
void OptionsDialog::previewEditPane() {
    m_context.errorLog.guard(ErrorLogLabel::frmOption, ErrorLogLabel::btnPreview_Click, [&] {
        if (const std::optional<RegistrationRow> row = checkedEditPane())
            startPreview(m_page->code(), *row);
    });
}

// Passes the row through storeRows, so the preview sees the registration as 反映 would store it. The
// heading is the operation's name, a full-width space and the folder; TR shows its source →
// folder.
PreviewWindow* OptionsDialog::startPreview(OperationCode code, const RegistrationRow& row) {
    OperationSettings single;
    storeRows(code, {row}, single);
    const Registration registration = single.registrations.value(0);
    const QString folder = registration.folder.value_or(QString());
    const QString heading =
        operationName(code) + u'　' +
        (code == OperationCode::TR ? registration.source.value_or(QString()) + QStringLiteral(" → ") + folder : folder);
    PreviewRequest request{code, registration, previewDepth(), m_context.userFolder, m_context.clock.now()};
    auto* window = new PreviewWindow(m_context.fileSystem, m_context.errorLog, std::move(request), heading, this);
    const QString key = previewKey(code, row);
    // The key is fixed when the preview starts. Totals arriving after a later edit are filed under
    // the old registration and do not match the new one.
    connect(window, &PreviewWindow::completed, this, [this, key](qint64 items, qint64 bytes) {
        m_previewed.insert(key, {items, bytes});
    });
    window->show();
    return window;
}

// checkDepth returns a message only for an invalid depth; the stored SYS_SUB is used then.
QString OptionsDialog::previewDepth() const {
    const QString typed = m_general->depthField()->text();
    return checkDepth(typed) ? m_context.settings().system.SYS_SUB : typed;
}

// A preview holds for the registration as it was previewed, down to the depth it walked.
QString OptionsDialog::previewKey(OperationCode code, const RegistrationRow& row) const {
    return deletionEffect(code, row) + u'\t' + previewDepth();
}

}  // namespace kolvex
