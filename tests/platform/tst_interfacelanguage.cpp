/*
 * Checks how the language of the windows is picked and how the user's choice is kept.
 * shownLanguage takes a LanguageChoice and a lookup of environment variables, so the tests feed it
 * a map instead of the process environment. An explicit Japanese or English choice wins, and
 * Automatic reads the desktop's variables. readLanguageChoice and writeLanguageChoice keep the
 * choice in a file, where an unreadable or missing file reads as Automatic, and languageChoiceFile
 * places that file under the XDG config folder.
 */
#include "platform/InterfaceLanguage.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <map>

using namespace kolvex;
using namespace Qt::StringLiterals;

// Lets the two enums serve as test-data columns and be fetched with QFETCH.
Q_DECLARE_METATYPE(kolvex::Language)
Q_DECLARE_METATYPE(kolvex::LanguageChoice)

// Which language the windows speak: the desktop's environment, the user's choice, and where the
// choice is kept.
class InterfaceLanguageTest : public QObject {
    Q_OBJECT

    using Environment = std::map<QByteArray, QString>;

    // The map is copied into the lambda, so the lookup stays valid after the caller's map is gone;
    // a name not in the map reads as an empty string.
    static EnvironmentLookup lookupIn(const Environment& environment) {
        return [environment](const char* name) {
            const auto found = environment.find(QByteArray(name));
            return found == environment.end() ? QString() : found->second;
        };
    }

private Q_SLOTS:
    // As traced from the rows, LANGUAGE is read first, as a colon-separated list whose first
    // Japanese or English entry decides ("fr:ja:en" gives Japanese); a list with neither falls
    // back to the locale. The locale is LC_ALL, else LC_MESSAGES, else LANG, and only a Japanese
    // one gives Japanese; empty, C, POSIX and every other language give English. LANGUAGE still
    // counts under the C and POSIX locales.
    void followsTheDesktopUnlessChosen_data() {
        QTest::addColumn<QString>("lcAll");
        QTest::addColumn<QString>("lcMessages");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("languageList");
        QTest::addColumn<LanguageChoice>("choice");
        QTest::addColumn<Language>("shown");
        const auto automatic = LanguageChoice::Automatic;
        const auto ja = Language::Japanese;
        const auto en = Language::English;
        QTest::newRow("nothing set") << u""_s << u""_s << u""_s << u""_s << automatic << en;
        QTest::newRow("Japanese LANG") << u""_s << u""_s << u"ja_JP.UTF-8"_s << u""_s << automatic << ja;
        QTest::newRow("bare ja") << u""_s << u""_s << u"ja"_s << u""_s << automatic << ja;
        QTest::newRow("English LANG") << u""_s << u""_s << u"en_GB.UTF-8"_s << u""_s << automatic << en;
        QTest::newRow("any other language") << u""_s << u""_s << u"de_DE.UTF-8"_s << u""_s << automatic << en;
        QTest::newRow("LC_MESSAGES before LANG")
            << u""_s << u"en_US.UTF-8"_s << u"ja_JP.UTF-8"_s << u""_s << automatic << en;
        QTest::newRow("LC_ALL before all")
            << u"ja_JP.UTF-8"_s << u"en_US.UTF-8"_s << u"en_US.UTF-8"_s << u""_s << automatic << ja;
        QTest::newRow("LANGUAGE before the locale") << u""_s << u""_s << u"en_US.UTF-8"_s << u"ja"_s << automatic << ja;
        QTest::newRow("LANGUAGE skips what is not spoken")
            << u""_s << u""_s << u"de_DE.UTF-8"_s << u"fr:ja:en"_s << automatic << ja;
        QTest::newRow("LANGUAGE of others only") << u""_s << u""_s << u"ja_JP.UTF-8"_s << u"fr:de"_s << automatic << ja;
        QTest::newRow("C locale") << u"C.UTF-8"_s << u""_s << u""_s << u""_s << automatic << en;
        QTest::newRow("LANGUAGE in the C locale") << u"C.UTF-8"_s << u""_s << u""_s << u"ja"_s << automatic << ja;
        QTest::newRow("LANGUAGE in POSIX") << u""_s << u""_s << u"POSIX"_s << u"ja_JP"_s << automatic << ja;
        // An explicit choice overrides the environment in either direction, even LANGUAGE=ja.
        QTest::newRow("chosen Japanese") << u""_s << u""_s << u"en_US.UTF-8"_s << u""_s << LanguageChoice::Japanese
                                         << ja;
        QTest::newRow("chosen English") << u""_s << u""_s << u"ja_JP.UTF-8"_s << u"ja"_s << LanguageChoice::English
                                        << en;
    }
    void followsTheDesktopUnlessChosen() {
        QFETCH(QString, lcAll);
        QFETCH(QString, lcMessages);
        QFETCH(QString, lang);
        QFETCH(QString, languageList);
        QFETCH(LanguageChoice, choice);
        QFETCH(Language, shown);
        const Environment environment{
            {"LC_ALL", lcAll}, {"LC_MESSAGES", lcMessages}, {"LANG", lang}, {"LANGUAGE", languageList}};
        QCOMPARE(shownLanguage(choice, lookupIn(environment)), shown);
    }

    void choiceRoundTrips_data() {
        QTest::addColumn<LanguageChoice>("choice");
        QTest::newRow("automatic") << LanguageChoice::Automatic;
        QTest::newRow("Japanese") << LanguageChoice::Japanese;
        QTest::newRow("English") << LanguageChoice::English;
    }
    void choiceRoundTrips() {
        QFETCH(LanguageChoice, choice);
        QTemporaryDir dir;
        // The folders in this path do not exist yet in the new temporary folder, so the write has
        // to create them.
        const QString file = dir.filePath(QStringLiteral("config/kolvex/language"));
        QVERIFY(writeLanguageChoice(file, choice));
        QCOMPARE(readLanguageChoice(file), choice);
    }

    void unreadableChoiceIsAutomatic_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("unknown word") << QByteArray("fr\n");
        // Four bytes including a NUL, given with an explicit length so the NUL is kept.
        QTest::newRow("binary") << QByteArray("\xff\x00ja", 4);
    }
    void unreadableChoiceIsAutomatic() {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("language"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        QCOMPARE(readLanguageChoice(path), LanguageChoice::Automatic);
        // A file that does not exist reads as Automatic too.
        QCOMPARE(readLanguageChoice(dir.filePath(QStringLiteral("missing"))), LanguageChoice::Automatic);
    }

    void choiceFileFollowsXdgConfigHome() {
        // An absolute XDG_CONFIG_HOME is used as it is; when the variable is unset the file goes
        // under ~/.config. The variable stays unset after this test.
        qputenv("XDG_CONFIG_HOME", "/tmp/elsewhere");
        QCOMPARE(languageChoiceFile(), QStringLiteral("/tmp/elsewhere/kolvex/language"));
        qunsetenv("XDG_CONFIG_HOME");
        QVERIFY(languageChoiceFile().endsWith(QStringLiteral("/.config/kolvex/language")));
    }
};

QTEST_APPLESS_MAIN(InterfaceLanguageTest)
#include "tst_interfacelanguage.moc"
