#pragma once

#include "platform/Prompter.h"

#include <QList>
#include <QStringList>

namespace kolvex::test {

// Answers message boxes and dialogs from a script and records what was shown, so that no test
// ever waits on a modal box.
class ScriptedPrompter final : public Prompter {
public:
    struct Shown {
        QString kind;                                // "warn", "error", "ask", "save", "open", "folder"
        QString text;                                // the message, or the dialog's caption
        QString caption;                             // the box's caption, or the dialog's initial path
        QuestionIcon icon = QuestionIcon::Question;  // for "ask"
    };

    // Answers given in order; when none is left, questions get No and dialogs are cancelled.
    QList<bool> yesNoAnswers;
    QStringList pathAnswers;
    QList<Shown> shown;

    void warn(const QString& text, const QString& caption) override;
    void error(const QString& text, const QString& caption) override;
    bool askYesNo(const QString& text, const QString& caption, QuestionIcon icon) override;
    QString saveFileName(const QString& caption, const QString& initialPath, const QString& filter) override;
    QString openFileName(const QString& caption, const QString& initialPath, const QString& filter) override;
    QString pickFolder(const QString& title, const QString& initialFolder) override;

    QStringList texts() const;

private:
    QString nextPath();
};

}  // namespace kolvex::test
