#pragma once

#include <QString>

class QWidget;

namespace kolvex {

struct AppContext;

// The two word lists the user keeps in the user folder.
inline QString extensionListName() {
    return QStringLiteral("Type.txt");
}
inline QString blacklistName() {
    return QStringLiteral("Del.txt");
}

// Makes sure the list file exists (created empty, never replacing one) and hands it to the
// desktop's text editor without waiting for it. Failures go to the error log; when no program
// opens the file, the user is told and may edit it in Kolvex's own editor (a window of `parent`).
void openListFile(AppContext& context, const QString& fileName, QWidget* parent = nullptr);

}  // namespace kolvex
