/*
 * Shows Qt message boxes and file dialogs owned by the open modal dialog, or else by the window
 * that was set. Each one runs under NormalCursorWhileAsking, so a busy pointer gives way to the
 * arrow while the user answers and returns afterwards. The cursor guard is constructed before the
 * dialog, so it is destroyed only after the dialog has closed.
 */
#include "ui/common/WidgetPrompter.h"

#include "ui/common/BusyCursor.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace kolvex {

// With no modal dialog open and no parent window set, this returns null and the dialog has no
// owner.
QWidget* WidgetPrompter::owner() const {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return m_parent;
}

void WidgetPrompter::warn(const QString& text, const QString& caption) {
    const NormalCursorWhileAsking normalCursor;
    QMessageBox::warning(owner(), caption, text, QMessageBox::Ok);
}

void WidgetPrompter::error(const QString& text, const QString& caption) {
    const NormalCursorWhileAsking normalCursor;
    QMessageBox::critical(owner(), caption, text, QMessageBox::Ok);
}

bool WidgetPrompter::askYesNo(const QString& text, const QString& caption, QuestionIcon icon) {
    const NormalCursorWhileAsking normalCursor;
    // Any icon other than Warning or Information shows the question mark.
    const QMessageBox::Icon shown = icon == QuestionIcon::Warning       ? QMessageBox::Warning
                                    : icon == QuestionIcon::Information ? QMessageBox::Information
                                                                        : QMessageBox::Question;
    QMessageBox box(shown, caption, text, QMessageBox::Yes | QMessageBox::No, owner());
    // No is the default button, so pressing Enter declines.
    box.setDefaultButton(QMessageBox::No);
    // Any result other than Yes returns false, including closing the box without choosing.
    return box.exec() == QMessageBox::Yes;
}

QString WidgetPrompter::saveFileName(const QString& caption, const QString& initialPath, const QString& filter) {
    const NormalCursorWhileAsking normalCursor;
    return QFileDialog::getSaveFileName(owner(), caption, initialPath, filter);
}

QString WidgetPrompter::openFileName(const QString& caption, const QString& initialPath, const QString& filter) {
    const NormalCursorWhileAsking normalCursor;
    return QFileDialog::getOpenFileName(owner(), caption, initialPath, filter);
}

QString WidgetPrompter::pickFolder(const QString& title, const QString& initialFolder) {
    const NormalCursorWhileAsking normalCursor;
    return QFileDialog::getExistingDirectory(owner(), title, initialFolder);
}

}  // namespace kolvex
