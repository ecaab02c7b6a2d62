#pragma once

#include <QString>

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
// desktop's text editor without waiting for it. Failures go to the error log only.
void openListFile(AppContext& context, const QString& fileName);

}  // namespace kolvex
