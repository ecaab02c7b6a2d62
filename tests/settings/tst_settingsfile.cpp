/*
 * Checks how the program's settings are read from and written to its INI file: the key tables,
 * which values load into which fields, and how a save writes back what was read. Each test writes
 * a file into a temporary tree, loads it through an IniFile aimed at the settings section, and
 * often saves it and reads it back. A save is tested by comparing the written bytes, so the exact
 * line order and the CRLF endings are part of what is checked.
 */
#include "platform/TextCodec.h"
#include "settings/SettingsFile.h"
#include "support/SettingTexts.h"
#include "support/TempTree.h"

#include <QTest>

using namespace kolvex;

class SettingsFileTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keyTablesHoldSixtyEightKeys();
    void headerOnlyFileGivesEmptySettings();
    void loadsTrimmedValuesIntoTheirFields();
    void savesEveryKeyInOrderAndNothingElse();
    void roundTripsEveryField();
    void changedSwitchesAreWrittenInTheirForm();
    void listsKeepEmptyFirstMiddleAndLastElements_data();
    void listsKeepEmptyFirstMiddleAndLastElements();
    void lineBreakInValueCannotMakeKeys();
    void strayByteSurvivesTheSaveAtExit();
};

namespace {

// An IniFile aimed at the given path and the settings section, which is what loadSettings reads
// from.
IniFile iniOn(const QString& path) {
    IniFile ini;
    ini.setFileName(path);
    ini.setSection(settingsSection());
    return ini;
}

// Key names in the order the table lists them, so positions can be compared with mid().
QStringList keyNames(const QList<SettingKey>& keys) {
    QStringList names;
    for (const SettingKey& k : keys) names.append(k.name);
    return names;
}

}  // namespace

void SettingsFileTest::keyTablesHoldSixtyEightKeys() {
    const QStringList save = keyNames(saveOrder());
    QCOMPARE(save.size(), 68);
    // A set of the same size shows that no name appears twice in the save table.
    QCOMPARE(QSet<QString>(save.begin(), save.end()).size(), 68);
    QCOMPARE(save.mid(0, 9),
             (QStringList{QStringLiteral("LOG"), QStringLiteral("STATUSBAR"), QStringLiteral("TOOLBAR"),
                          QStringLiteral("SYS_SYSTEM"), QStringLiteral("SYS_STARTUP"), QStringLiteral("SYS_TIMER"),
                          QStringLiteral("SYS_SUB"), QStringLiteral("SYS_AUTO"), QStringLiteral("SYS_FC")}));
    // Positions 39 to 47 hold the SZ keys, with SZ_SUB fifth in the save order.
    QCOMPARE(save.mid(39, 9).join(u','),
             QStringLiteral("SZ_PATH,SZ_PRO,SZ_TIME,SZ_INT,SZ_SUB,SZ_SIZE,SZ_UNI,SZ_JUB,SZ_TRANS"));
    QCOMPARE(save.mid(48, 7).join(u','), QStringLiteral("TR_MTPATH,TR_SKPATH,TR_PRO,TR_TIME,TR_INT,TR_KEY,TR_TYPE"));
    QCOMPARE(save.mid(55, 6).join(u','), QStringLiteral("CM_PATH,CM_PRO,CM_TIME,CM_INT,CM_SUB,CM_TRANS"));
    QCOMPARE(save.mid(61).join(u','), QStringLiteral("PK_PATH,PK_PRO,PK_TIME,PK_INT,PK_SUB,PK_TRANS,PK_DATE"));
    const QStringList load = keyNames(loadOrder());
    // Both tables hold the same keys, but they may differ in order.
    QCOMPARE(QSet<QString>(load.begin(), load.end()), QSet<QString>(save.begin(), save.end()));
    // In the load order, SZ_SUB comes after SZ_JUB instead of after SZ_INT, as it does in the save
    // order.
    QCOMPARE(load.mid(39, 9).join(u','),
             QStringLiteral("SZ_PATH,SZ_PRO,SZ_TIME,SZ_INT,SZ_SIZE,SZ_UNI,SZ_JUB,SZ_SUB,SZ_TRANS"));
}

void SettingsFileTest::headerOnlyFileGivesEmptySettings() {
    test::TempTree tree;
    Settings settings;
    // The file has only a header, so every field keeps its default: logging is off, both bars are
    // shown, the depth is 0 and the WF path list is empty.
    loadSettings(iniOn(tree.file(QStringLiteral("Kolvex.ini"), "[Kolvex]\r\n")), settings);
    QVERIFY(!settings.system.logOnlyDeleted);
    QVERIFY(settings.system.toolbarShown);
    QVERIFY(settings.system.statusBarShown);
    QCOMPARE(settings.system.subfolderDepth, Element<qint64>(0));
    QVERIFY(splitList(settings[OperationCode::WF].PATH).isEmpty());
}

void SettingsFileTest::loadsTrimmedValuesIntoTheirFields() {
    test::TempTree tree;
    // Blanks around "  3  " are dropped but the tab inside "1\t0" is kept, and a non-ASCII UTF-8
    // value must come back as the same text.
    const QString path = tree.file(QStringLiteral("Kolvex.ini"),
                                   "[Kolvex]\r\nEM_TRANS=1\t0\r\nSYS_SUB=  3  \r\nTOOLBAR=0\r\nPK_DATE=7\r\n"
                                   "TR_SKPATH=/dst/\r\nSZ_JUB=" +
                                       QStringLiteral("以上").toUtf8() + "\r\n");
    Settings settings;
    loadSettings(iniOn(path), settings);
    QCOMPARE(settings[OperationCode::EM].TRANS, QStringLiteral("1\t0"));
    QCOMPARE(settings.system.subfolderDepth, Element<qint64>(3));
    QVERIFY(!settings.system.toolbarShown);
    QCOMPARE(settings[OperationCode::PK].DATE, QStringLiteral("7"));
    QCOMPARE(settings[OperationCode::TR].SKPATH, QStringLiteral("/dst/"));
    QCOMPARE(settings[OperationCode::SZ].JUB, QStringLiteral("以上"));
}

void SettingsFileTest::savesEveryKeyInOrderAndNothingElse() {
    test::TempTree tree;
    // The hand-made key HAND and the whole [Extra] section must not survive the save.
    const QString path = tree.file(QStringLiteral("Kolvex.ini"), "[Kolvex]\r\nHAND=made\r\n[Extra]\r\nX=1\r\n");
    Settings settings;
    loadSettings(iniOn(path), settings);
    settings[OperationCode::WF].PATH = QStringLiteral("/w/");
    parseRegistrations(settings);
    settings[OperationCode::WF].registrations[0].run = {RunState::Phase::Queued, 37800};
    settings.system.logOnlyDeleted = true;
    QVERIFY(saveSettingsFile(path, settings));
    const QStringList lines = splitLines(decodeText(tree.read(QStringLiteral("Kolvex.ini"))));
    // There are 69 lines: the header and one line for each of the 68 keys, with nothing else.
    QCOMPARE(lines.size(), 69);
    QCOMPARE(lines.first(), QStringLiteral("[Kolvex]"));
    QCOMPARE(lines[1], QStringLiteral("LOG=1"));
    for (int i = 0; i < 68; ++i) QVERIFY(lines[i + 1].startsWith(saveOrder()[i].name + u'='));
    // The last key, PK_DATE, is written with an empty value, and the file ends with a CRLF.
    QVERIFY(tree.read(QStringLiteral("Kolvex.ini")).endsWith("PK_DATE=\r\n"));
    QVERIFY(!decodeText(tree.read(QStringLiteral("Kolvex.ini"))).contains(QStringLiteral("37800")));
}

// Every key holding a text that is no value of its kind (a switch "v1\tw", a depth "v7\tw") is
// written back as it was read: a file loaded and saved unchanged keeps its bytes.
void SettingsFileTest::roundTripsEveryField() {
    test::TempTree tree;
    QByteArray file = "[Kolvex]\r\n";
    int n = 0;
    // Each key gets its own number (v1 to v68), so a value that landed under the wrong key would
    // change the bytes.
    for (const SettingKey& key : saveOrder()) file += key.name.toUtf8() + "=v" + QByteArray::number(++n) + "\tw\r\n";
    const QString path = tree.file(QStringLiteral("Kolvex.ini"), file);
    Settings read;
    loadSettings(iniOn(path), read);
    QVERIFY(saveSettingsFile(path, read));
    QCOMPARE(tree.read(QStringLiteral("Kolvex.ini")), file);
}

// A general value that changed is written in its own form; the others keep their texts.
void SettingsFileTest::changedSwitchesAreWrittenInTheirForm() {
    test::TempTree tree;
    // An empty LOG reads as off, "x" is not a switch so TOOLBAR stays shown, and " 2.4" reads as
    // depth 2.
    const QString path = tree.file(QStringLiteral("Kolvex.ini"), "[Kolvex]\r\nLOG=\r\nTOOLBAR=x\r\nSYS_SUB= 2.4\r\n");
    Settings settings;
    loadSettings(iniOn(path), settings);
    QVERIFY(!settings.system.logOnlyDeleted);
    QVERIFY(settings.system.toolbarShown);
    QCOMPARE(settings.system.subfolderDepth, Element<qint64>(2));
    settings.system.logOnlyDeleted = true;
    QVERIFY(saveSettingsFile(path, settings));
    const QByteArray written = tree.read(QStringLiteral("Kolvex.ini"));
    // The changed LOG is written as 1, STATUSBAR is absent from the file and is written empty, and
    // TOOLBAR keeps its text "x".
    QVERIFY(written.contains("\r\nLOG=1\r\nSTATUSBAR=\r\nTOOLBAR=x\r\n"));
    // The unchanged depth keeps its text "2.4" instead of 2, but the leading space is lost to
    // trimming.
    QVERIFY(written.contains("\r\nSYS_SUB=2.4\r\n"));
}

void SettingsFileTest::listsKeepEmptyFirstMiddleAndLastElements_data() {
    QTest::addColumn<QString>("key");
    // Each key with an underscore that is not a SYS_ key, which leaves out LOG, STATUSBAR and
    // TOOLBAR.
    for (const SettingKey& key : saveOrder())
        if (key.name.contains(u'_') && !key.name.startsWith(QStringLiteral("SYS_")))
            QTest::newRow(qPrintable(key.name)) << key.name;
}

// Five registrations whose first, middle and last elements are empty keep all five elements
// through reading, saving and reading again; blanks around the value still go.
void SettingsFileTest::listsKeepEmptyFirstMiddleAndLastElements() {
    QFETCH(QString, key);
    // Split at the tabs, this gives five elements: "", "a", "", "b" and "".
    const QString value = QStringLiteral("\ta\t\tb\t");
    test::TempTree tree;
    const QString path =
        tree.file(QStringLiteral("Kolvex.ini"),
                  "[Kolvex]\r\n" + (key + QStringLiteral("=  ") + value + QStringLiteral(" \r\n")).toUtf8());
    Settings settings;
    loadSettings(iniOn(path), settings);
    QCOMPARE(test::keyText(settings, key), value);
    QVERIFY(saveSettingsFile(path, settings));
    QVERIFY(decodeText(tree.read(QStringLiteral("Kolvex.ini")))
                .contains(QStringLiteral("\r\n") + key + u'=' + value + QStringLiteral("\r\n")));
    Settings again;
    loadSettings(iniOn(path), again);
    QCOMPARE(test::keyText(again, key), value);
}

void SettingsFileTest::lineBreakInValueCannotMakeKeys() {
    test::TempTree tree;
    Settings settings;
    // A value that holds a CRLF followed by a key line must not show up as its own LOG key when
    // the file is read back.
    settings[OperationCode::TR].KEY = QStringLiteral("a\r\nLOG=1");
    const QString path = tree.path(QStringLiteral("Kolvex.ini"));
    QVERIFY(saveSettingsFile(path, settings));
    Settings read;
    loadSettings(iniOn(path), read);
    QVERIFY(!read.system.logOnlyDeleted);
}

// A registered folder whose name is not UTF-8 (a byte 0x81 in it) is loaded as the name it is
// and written at exit as the same bytes, while the rest of the file keeps its reading.
void SettingsFileTest::strayByteSurvivesTheSaveAtExit() {
    test::TempTree tree;
    // The UTF-8 folder name is followed by 'x', the raw byte 0x81 and '/'.
    const QByteArray path = QStringLiteral("/データ/").toUtf8() + "x\x81/";
    const QString file = tree.file(QStringLiteral("Kolvex.ini"),
                                   "[Kolvex]\r\nWF_PATH=" + path + "\r\nWF_PRO=0\r\nWF_TIME=05\r\nWF_INT=0\r\n");
    Settings settings;
    loadSettings(iniOn(file), settings);
    // The byte that is not valid UTF-8 comes back as the character U+DC81 in the loaded path.
    QCOMPARE(settings[OperationCode::WF].PATH, QStringLiteral("/データ/x") + QChar(0xDC81) + u'/');
    QVERIFY(saveSettingsFile(file, settings));
    // The same raw bytes are written again, and the line after them is still intact.
    QVERIFY(tree.read(QStringLiteral("Kolvex.ini")).contains("\r\nWF_PATH=" + path + "\r\nWF_PRO=0\r\n"));
}

QTEST_GUILESS_MAIN(SettingsFileTest)
#include "tst_settingsfile.moc"
