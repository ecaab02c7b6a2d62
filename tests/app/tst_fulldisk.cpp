#include "app/Program.h"
#include "app/UserFiles.h"
#include "log/HistoryController.h"
#include "log/HistoryFile.h"
#include "platform/Account.h"
#include "settings/SettingsFile.h"
#include "support/ContextFixture.h"
#include "support/SmallDisk.h"
#include "ui/main/ListEditors.h"
#include "ui/options/OptionsDialog.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>

#include <functional>

using namespace kolvex;
using namespace kolvex::test;

namespace {

// The user folder on a tmpfs of a few pages.
struct Fixture : ContextFixture {
    SmallDisk disk{userFolder};

    Fixture() {
        ini.setFileName(file(QStringLiteral("Kolvex.ini")));
        ini.setSection(settingsSection());
    }
    QString file(const QString& name) const { return userFolder + u'/' + name; }
    QByteArray read(const QString& name) const { return tree.read(QStringLiteral("user/") + name); }
    void write(const QString& name, const QByteArray& bytes) const { tree.file(QStringLiteral("user/") + name, bytes); }
};

using Writer = std::function<void(Fixture&)>;

// Old files that a failed write must leave whole.
const QByteArray kOldSettings = "[Kolvex]\r\nLOG=1\r\nPK_PATH=/keep/\r\n";
const QByteArray kOldEntry = "[Desktop Entry]\nType=Application\nName=old\nExec=/old/kolvex\n";

QByteArray oldHistory() {
    return renderHistory(
        {{QStringLiteral("2026/12/01 09:00:00"), QStringLiteral("一括削除"),
          QStringLiteral("1件のファイルを削除しました。"), QStringLiteral("削除日付：0"), QStringLiteral("/d/")}});
}

void applyOptions(Fixture& f) {
    f.settings.system.SYS_SUB = QStringLiteral("0");  // a depth the dialog accepts
    OptionsDialog dialog(f.context, [](bool) {});
    dialog.findChild<QCheckBox*>(QStringLiteral("chkEnd"))->click();  // a change, so 反映 is enabled
    dialog.findChild<QPushButton*>(QStringLiteral("btnRegist3"))->click();
}

void saveHistory(Fixture& f) {
    ResultLogModel log;
    HistoryController history(log, f.context);
    f.prompter.pathAnswers = {f.file(QStringLiteral("mine.log"))};
    log.prependRow(
        {QStringLiteral("2026/12/01 10:00:00"), QStringLiteral("一括削除"), QString(1000, u'x'), QString(), QString()});
    history.Save();
}

void checkStartupBox(Fixture& f) {
    OptionsDialog dialog(f.context, [](bool) {});
    dialog.findChild<QCheckBox*>(QStringLiteral("chkStart"))->click();
}

}  // namespace

Q_DECLARE_METATYPE(Writer)

// A full disk never costs a file its content: a write that cannot be completed leaves the old
// file as it was and no stray temporary file, and the failure reaches the error log.
class FullDiskTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void failedWriteKeepsTheOldFile_data();
    void failedWriteKeepsTheOldFile();
    void errorLogGetsNoPartLine();
    void firstStartLeavesNoEmptySettingsFile();
    void settingsAtExitKeepTheOldFile();
};

void FullDiskTest::failedWriteKeepsTheOldFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("old");
    QTest::addColumn<Writer>("writer");
    QTest::addColumn<QString>("label");
    QTest::newRow("settings file, options applied")
        << QStringLiteral("Kolvex.ini") << kOldSettings << Writer(applyOptions) << QStringLiteral("btnRegist_Click");
    QTest::newRow("history file, saved") << QStringLiteral("mine.log") << oldHistory() << Writer(saveHistory)
                                         << QStringLiteral("btnSave1_Click");
    QTest::newRow("autostart entry") << QStringLiteral("config/autostart/Kolvex ver1.2へのショートカット.desktop")
                                     << kOldEntry << Writer(checkStartupBox) << QStringLiteral("chkStart_Click");
}

void FullDiskTest::failedWriteKeepsTheOldFile() {
    QFETCH(QString, name);
    QFETCH(QByteArray, old);
    QFETCH(Writer, writer);
    QFETCH(QString, label);
    Fixture f;
    if (!f.disk.mounted())
        QSKIP("no tmpfs can be mounted here (needs root)");
    qputenv("XDG_CONFIG_HOME", f.file(QStringLiteral("config")).toUtf8());
    f.write(QStringLiteral("Kolvex.ini"), kOldSettings);
    f.write(name, old);
    f.errorLog.write(QStringLiteral("frmMain"), QStringLiteral("earlier"), failureOf(FailureKind::Internal));
    f.disk.fill();  // the error log's page keeps room for a few more lines
    const QString folder = QStringLiteral("user/") + QFileInfo(name).path();
    const QStringList before = f.tree.names(folder);

    writer(f);
    QCOMPARE(f.read(name), old);
    QCOMPARE(f.errorLabels(), (QStringList{QStringLiteral("earlier"), label}));
    QCOMPARE(f.tree.names(folder), before);
    qunsetenv("XDG_CONFIG_HOME");
}

// A line that does not fit is not left half written: the log keeps whole lines only.
void FullDiskTest::errorLogGetsNoPartLine() {
    Fixture f;
    if (!f.disk.mounted())
        QSKIP("no tmpfs can be mounted here (needs root)");
    const QByteArray old(4096 - 40, 'e');  // 40 bytes of room in the last page, a line needs 122
    f.write(QStringLiteral("ErrorLog.txt"), old);
    f.disk.fill();
    f.errorLog.write(QStringLiteral("frmMain"), QStringLiteral("Timer1_Timer"), failureOf(FailureKind::DeviceIo));
    QCOMPARE(f.read(QStringLiteral("ErrorLog.txt")), old);
}

// The first start on a full disk stops with its message; no settings file without its header
// stays behind to be taken for a valid one at the next start.
void FullDiskTest::firstStartLeavesNoEmptySettingsFile() {
    Fixture f;
    if (!f.disk.mounted())
        QSKIP("no tmpfs can be mounted here (needs root)");
    f.disk.fill();
    UserFiles files{f.tree.root(), f.userFolder, f.file(QStringLiteral("Kolvex.ini"))};
    QVERIFY_THROWS_EXCEPTION(KolvexError, ensureSettingsFile(files));
    QVERIFY(!QFile::exists(files.settingsFile));
    // The list files hold nothing Kolvex writes: they are made empty for the editor, which a
    // full disk still allows.
    openListFile(f.context, extensionListName());
    QCOMPARE(f.read(extensionListName()), QByteArray());
    QCOMPARE(f.launcher.opened.size(), 1);
}

// The whole program: settings that cannot be saved at exit leave the old file and a line
// under the unload handler's name.
void FullDiskTest::settingsAtExitKeepTheOldFile() {
    TempTree tree;
    const QString account = accountName().value_or(QString());
    const QString userFolder = account.isEmpty() ? tree.root() : tree.folder(account);
    SmallDisk disk(userFolder);
    if (!disk.mounted())
        QSKIP("no tmpfs can be mounted here (needs root)");
    const QString settingsFile = userFolder + QStringLiteral("/Kolvex.ini");
    QFile file(settingsFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(kOldSettings);
    file.close();
    ErrorLog(userFolder, SystemClock())
        .write(QStringLiteral("frmMain"), QStringLiteral("earlier"), failureOf(FailureKind::Internal));
    {
        Program program(tree.root());
        QVERIFY(program.StartProgram());
        disk.fill();
        program.EndProgram();
    }
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), kOldSettings);
    const QString log = readTextFile(userFolder + QStringLiteral("/ErrorLog.txt")).value_or(QString());
    const QStringList lines = splitLines(log);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.last().mid(45, 20).trimmed(), QStringLiteral("Form_Unload"));
}

QTEST_MAIN(FullDiskTest)
#include "tst_fulldisk.moc"
