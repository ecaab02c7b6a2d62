#pragma once

class QCoreApplication;

namespace kolvex {

// Puts Qt's own texts into Japanese like the rest of the user interface, whatever the system's
// language: message-box buttons, file and folder dialogs, the context menus of edit fields,
// the help viewer. Without Qt's translation files (Debian package qt6-translations-l10n) those
// texts stay in English. Returns how many translation files were loaded.
int installQtJapanese(QCoreApplication& app);

}  // namespace kolvex
