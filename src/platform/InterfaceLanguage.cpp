/*
 * Decides and installs the interface language. shownLanguage turns the user's choice into a
 * language, asking the environment through a replaceable lookup when the choice is automatic. The
 * choice is stored as one word in a file of its own, read and written through the kStoredChoices
 * table. installInterfaceLanguage loads translators into the application and sets the default
 * locale, which installedLanguage later reads back.
 */
#include "platform/InterfaceLanguage.h"

#include "platform/FileWriting.h"
#include "platform/ProgramPlaces.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <array>
#include <optional>

namespace kolvex {
namespace {

struct StoredChoice {
    LanguageChoice choice;
    QByteArrayView word;
};

// Reading and writing share this one table, so every word written is one readLanguageChoice
// recognises.
constexpr std::array kStoredChoices{
    StoredChoice{LanguageChoice::Automatic, "auto"},
    StoredChoice{LanguageChoice::Japanese, "ja"},
    StoredChoice{LanguageChoice::English, "en"},
};

// The language a locale or LANGUAGE entry names ("ja_JP.UTF-8", "en", "de_AT@euro"), when Kolvex
// speaks it.
std::optional<Language> spokenLanguage(QStringView locale) {
    // Only the leading run of letters counts, so "ja_JP.UTF-8" yields "ja" and "de_AT@euro" yields
    // "de". "C" matches neither language, and the comparison is case-sensitive, so "JA" matches
    // nothing.
    qsizetype end = 0;
    while (end < locale.size() && locale.at(end).isLetter()) ++end;
    const QStringView language = locale.left(end);
    if (language == u"ja")
        return Language::Japanese;
    if (language == u"en")
        return Language::English;
    return std::nullopt;
}

}  // namespace

QString environmentValue(const char* name) {
    return qEnvironmentVariable(name);
}

Language desktopLanguage(const EnvironmentLookup& lookup) {
    // Entries Kolvex does not speak are skipped, and a list with none falls through to the locale
    // variables. Example: "de:ja:en" gives Japanese.
    for (const QString& preferred : lookup("LANGUAGE").split(u':', Qt::SkipEmptyParts)) {
        if (const auto language = spokenLanguage(preferred))
            return *language;
    }
    // Only the first non-empty variable decides. LC_ALL="C" with LANG="ja_JP.UTF-8" gives English,
    // because LC_ALL names no spoken language.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString locale = lookup(name);
        if (!locale.isEmpty())
            return spokenLanguage(locale).value_or(Language::English);
    }
    return Language::English;
}

Language shownLanguage(LanguageChoice choice, const EnvironmentLookup& lookup) {
    switch (choice) {
        case LanguageChoice::Japanese:
            return Language::Japanese;
        case LanguageChoice::English:
            return Language::English;
        case LanguageChoice::Automatic:
            break;
    }
    return desktopLanguage(lookup);
}

QString languageChoiceFile() {
    return xdgFolder("XDG_CONFIG_HOME", u".config") + QStringLiteral("/kolvex/language");
}

LanguageChoice readLanguageChoice(const QString& file) {
    QFile stored(file);
    if (!stored.open(QIODevice::ReadOnly))
        return LanguageChoice::Automatic;
    // At most 16 bytes are read and whitespace is trimmed, so the newline writeLanguageChoice
    // appends is accepted.
    const QByteArray word = stored.read(16).trimmed();
    for (const StoredChoice& known : kStoredChoices) {
        if (word == known.word)
            return known.choice;
    }
    return LanguageChoice::Automatic;
}

bool writeLanguageChoice(const QString& file, LanguageChoice choice) {
    // The folder is made first because the temporary file is created beside the target and cannot
    // be opened in a missing folder.
    if (!QDir().mkpath(QFileInfo(file).absolutePath()))
        return false;
    for (const StoredChoice& known : kStoredChoices) {
        if (known.choice == choice)
            return writeFileAtomically(file, known.word.toByteArray() + '\n');
    }
    // Reached only for a choice absent from the table.
    return false;
}

int installQtJapanese(QCoreApplication& app) {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    int loaded = 0;
    // "qt" gathers Qt's base modules; the help viewer's widgets have a file of their own.
    for (const QString& name : {QStringLiteral("qt"), QStringLiteral("qt_help")}) {
        // Each translator is parented to the application and deleted with it. One that fails to
        // load or install is deleted at once.
        auto* translator = new QTranslator(&app);
        // With the "_" prefix and the Japanese locale, load looks in Qt's translations folder for
        // files such as qt_ja.qm.
        if (translator->load(japanese, name, QStringLiteral("_"), folder) &&
            QCoreApplication::installTranslator(translator)) {
            ++loaded;
        } else {
            delete translator;
        }
    }
    return loaded;
}

Language installInterfaceLanguage(QCoreApplication& app, Language language, const QString& translationsFolder) {
    // When the English translation cannot be loaded or installed, control falls through to
    // Japanese, so the language returned can differ from the one asked for.
    if (language == Language::English) {
        auto* translator = new QTranslator(&app);
        if (translator->load(QStringLiteral("kolvex_en"), translationsFolder) &&
            QCoreApplication::installTranslator(translator)) {
            QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
            return Language::English;
        }
        delete translator;
    }
    // The count of Qt files loaded is ignored, so this path reports Japanese even when none was
    // found.
    installQtJapanese(app);
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    return Language::Japanese;
}

Language installedLanguage() {
    // Any default locale other than English maps to Japanese. Before setDefault has been called,
    // the default locale is the system's.
    return QLocale().language() == QLocale::English ? Language::English : Language::Japanese;
}

}  // namespace kolvex
