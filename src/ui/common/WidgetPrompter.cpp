#include "ui/common/WidgetPrompter.h"

#include "ui/common/BusyCursor.h"

#include <QFileDialog>
#include <QMessageBox>

namespace kolvex {

void WidgetPrompter::warn(const QString& text, const QString& caption) {
    const NormalCursorWhileAsking normalCursor;
    QMessageBox::warning(m_parent, caption, text, QMessageBox::Ok);
}

void WidgetPrompter::error(const QString& text, const QString& caption) {
    const NormalCursorWhileAsking normalCursor;
    QMessageBox::critical(m_parent, caption, text, QMessageBox::Ok);
}

bool WidgetPrompter::askYesNo(const QString& text, const QString& caption, QuestionIcon icon) {
    const NormalCursorWhileAsking normalCursor;
    const QMessageBox::Icon shown = icon == QuestionIcon::Warning       ? QMessageBox::Warning
                                    : icon == QuestionIcon::Information ? QMessageBox::Information
                                                                        : QMessageBox::Question;
    QMessageBox box(shown, caption, text, QMessageBox::Yes | QMessageBox::No, m_parent);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

QString WidgetPrompter::saveFileName(const QString& caption, const QString& initialPath, const QString& filter) {
    const NormalCursorWhileAsking normalCursor;
    return QFileDialog::getSaveFileName(m_parent, caption, initialPath, filter);
}

QString WidgetPrompter::openFileName(const QString& caption, const QString& initialPath, const QString& filter) {
    const NormalCursorWhileAsking normalCursor;
    return QFileDialog::getOpenFileName(m_parent, caption, initialPath, filter);
}

QString WidgetPrompter::pickFolder(const QString& title, const QString& initialFolder) {
    const NormalCursorWhileAsking normalCursor;
    return QFileDialog::getExistingDirectory(m_parent, title, initialFolder);
}

}  // namespace kolvex
