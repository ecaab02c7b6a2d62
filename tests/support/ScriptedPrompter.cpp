/*
 * Each override first appends a Shown record of its kind, then answers from the front of its
 * script. askYesNo takes from the yes/no answers, and the three file dialogs take from the paths
 * and ignore their filter.
 */
#include "support/ScriptedPrompter.h"

namespace kolvex::test {

void ScriptedPrompter::warn(const QString& text, const QString& caption) {
    shown.append({QStringLiteral("warn"), text, caption});
}

void ScriptedPrompter::error(const QString& text, const QString& caption) {
    shown.append({QStringLiteral("error"), text, caption});
}

bool ScriptedPrompter::askYesNo(const QString& text, const QString& caption, QuestionIcon icon) {
    shown.append({QStringLiteral("ask"), text, caption, icon});
    // The emptiness check comes first, so a used-up script answers No instead of failing in
    // takeFirst.
    return !yesNoAnswers.isEmpty() && yesNoAnswers.takeFirst();
}

QString ScriptedPrompter::saveFileName(const QString& caption, const QString& initialPath, const QString&) {
    shown.append({QStringLiteral("save"), caption, initialPath});
    return nextPath();
}

QString ScriptedPrompter::openFileName(const QString& caption, const QString& initialPath, const QString&) {
    shown.append({QStringLiteral("open"), caption, initialPath});
    return nextPath();
}

QString ScriptedPrompter::pickFolder(const QString& title, const QString& initialFolder) {
    shown.append({QStringLiteral("folder"), title, initialFolder});
    return nextPath();
}

QStringList ScriptedPrompter::texts() const {
    QStringList result;
    // Keeps only each record's text, in the order shown.
    for (const Shown& s : shown) result.append(s.text);
    return result;
}

QString ScriptedPrompter::nextPath() {
    // An empty string stands for a cancelled dialog.
    return pathAnswers.isEmpty() ? QString() : pathAnswers.takeFirst();
}

}  // namespace kolvex::test
