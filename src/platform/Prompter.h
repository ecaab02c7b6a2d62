#pragma once

#include <QString>

namespace kolvex {

// The caption of message boxes that have none of their own.
inline QString programTitle() {
    return QStringLiteral("Kolvex ver1.2");
}

// Every message box and file dialog goes through this, so that tests answer them by script.
class Prompter {
public:
    virtual ~Prompter() = default;
    // Warning icon, one OK button.
    virtual void warn(const QString& text, const QString& caption = programTitle()) = 0;
    // Error icon, one OK button.
    virtual void error(const QString& text, const QString& caption = programTitle()) = 0;
    // Yes and No with No as the default; true for Yes. Questions show the question icon; a
    // question that warns of lost changes, or that only informs, shows that icon instead.
    enum class QuestionIcon { Question, Warning, Information };
    virtual bool askYesNo(const QString& text, const QString& caption = programTitle(),
                          QuestionIcon icon = QuestionIcon::Question) = 0;
    // File dialogs; an empty result means the user cancelled. The filter is in Qt's form
    // ("ログファイル (*.log);;全てのファイル (*)").
    virtual QString saveFileName(const QString& caption, const QString& initialPath, const QString& filter) = 0;
    virtual QString openFileName(const QString& caption, const QString& initialPath, const QString& filter) = 0;
    // A folder picker; an empty result means the user cancelled.
    virtual QString pickFolder(const QString& title, const QString& initialFolder) = 0;
};

}  // namespace kolvex
