#pragma once

#include <QString>

#include <functional>

class QCoreApplication;

namespace kolvex {

// The languages the user interface speaks. Japanese is the language the texts are written in;
// English comes from the program's translation.
enum class Language { Japanese, English };

// What the user chose in the options: follow the desktop, or one language whatever it says.
enum class LanguageChoice { Automatic, Japanese, English };

// Reads one environment variable; empty when unset.
using EnvironmentLookup = std::function<QString(const char* name)>;
QString environmentValue(const char* name);

// The language the desktop asks for: the first language of the LANGUAGE list of preferences
// that Kolvex speaks, else the locale that the first of LC_ALL, LC_MESSAGES and LANG that is set
// names. Japanese for Japanese, English for any other language and for none. Unlike gettext,
// LANGUAGE counts in the "C" locale too: there untranslated texts would be Japanese, not English.
Language desktopLanguage(const EnvironmentLookup& lookup = environmentValue);

// The language shown: the choice, or the desktop's language for an automatic choice.
Language shownLanguage(LanguageChoice choice, const EnvironmentLookup& lookup = environmentValue);

// The choice is kept apart from the settings file, whose keys stay as they are:
// <XDG config home>/kolvex/language holds one word, "auto", "ja" or "en".
QString languageChoiceFile();
// The stored choice; automatic when the file is missing or holds anything else.
LanguageChoice readLanguageChoice(const QString& file);
// Stores the choice; false when the file cannot be written (the old one then stays).
bool writeLanguageChoice(const QString& file, LanguageChoice choice);

// Puts Qt's own texts into Japanese like the rest of the user interface, whatever the system's
// language: message-box buttons, file and folder dialogs, the context menus of edit fields,
// the help viewer. Without Qt's translation files (Debian package qt6-translations-l10n) those
// texts stay in English. Returns how many translation files were loaded.
int installQtJapanese(QCoreApplication& app);

// Makes the program speak `language`: Kolvex's texts are written in Japanese, so Japanese needs
// only Qt's own texts, and English needs Kolvex's translation (kolvex_en.qm in
// `translationsFolder`) while Qt's own texts are English already. The default locale follows,
// so the help and Qt's dialogs can ask it. Returns the language installed: Japanese when the
// English translation cannot be loaded.
Language installInterfaceLanguage(QCoreApplication& app, Language language, const QString& translationsFolder);

// The language installed last, from the default locale: Japanese, the language the texts are
// written in, unless English was installed.
Language installedLanguage();

}  // namespace kolvex
