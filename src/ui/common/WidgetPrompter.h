#pragma once

#include "platform/Prompter.h"

class QWidget;

namespace kolvex {

// Message boxes and file dialogs of Qt Widgets. They belong to the window the user works in, and
// Qt centres them on it: the open modal dialog (the options dialog) when there is one, else the
// given window.
class WidgetPrompter final : public Prompter {
public:
    void setParentWindow(QWidget* parent) { m_parent = parent; }

    void warn(const QString& text, const QString& caption) override;
    void error(const QString& text, const QString& caption) override;
    bool askYesNo(const QString& text, const QString& caption, QuestionIcon icon) override;
    QString saveFileName(const QString& caption, const QString& initialPath, const QString& filter) override;
    QString openFileName(const QString& caption, const QString& initialPath, const QString& filter) override;
    QString pickFolder(const QString& title, const QString& initialFolder) override;

private:
    QWidget* owner() const;

    QWidget* m_parent = nullptr;
};

}  // namespace kolvex
