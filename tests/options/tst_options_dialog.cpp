// The options dialog as a user drives it: pages, registrations, validation, apply, sorting,
// the general page's immediate actions, the folder buttons, the close prompt and the splitter.
#include "OptionsFixture.h"

#include "platform/Autostart.h"
#include "platform/InterfaceLanguage.h"
#include "support/RunStates.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSplitter>
#include <QTest>

using namespace kolvex;
using namespace kolvex::test;

namespace {

// Node numbers passed to showNode, counted in the order the dialog creates the tree's nodes. The
// tests also use 1 for the general page, 14 for the page listing CM registrations and 17 for a
// page that shows only a description.
const int kWF = 4, kSZ = 16, kTR = 18, kPK = 20;  // creation orders of the registration nodes

// The autostart entry's path, built from the program title plus the shortcut suffix. init points
// XDG_CONFIG_HOME at m_config, and startupEntryFollowsTheCheckbox checks that the path then lies
// under its autostart folder.
QString autostartFile() {
    return AutostartEntry(programTitle() + QStringLiteral("へのショートカット"), programTitle()).filePath();
}

}  // namespace

// Drives a real OptionsDialog through OptionsFixture, one scenario per slot. Qt Test calls init
// before every slot, and each _data slot feeds its rows one at a time to the slot of the same
// name.
class TestOptionsDialog : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test slot.
    void init();
    void opensOnTheGeneralPage();
    void openingActsOnStoredSwitches();
    void nodesShowTheirPages();
    void registrationLifecycle_data();
    void registrationLifecycle();
    void validationMessages_data();
    void validationMessages();
    void sortedRowsUpdateTheRightRegistration();
    void editsSurvivePageChanges();
    void damagedListsAreLoggedNotFatal();
    void closePrompt();
    void timerOffActsAtOnce();
    void applyWritesTheGeneralKeys();
    void startupEntryFollowsTheCheckbox();
    void languageChoiceIsKeptOutsideTheSettings();
    void depthIsValidatedOnApply();
    void folderButtons();
    void folderPickerStartsAtTheField_data();
    void folderPickerStartsAtTheField();
    void focusHighlighting();
    void splitterStaysInBounds();
    void halfFilledRegistrationWaitsForItsPage();
    void stateIsRememberedAcrossOpenings();
    void damagedStateGivesTheDefaults_data();
    void damagedStateGivesTheDefaults();

private:
    // One temporary configuration folder for the whole object, shared by every slot and removed
    // when the object is destroyed. Because it is shared, init deletes the autostart entry rather
    // than relying on a fresh folder.
    QTemporaryDir m_config;
};

void TestOptionsDialog::init() {
    // If the temporary folder failed, every later path would point nowhere, so each test stops
    // here first.
    QVERIFY(m_config.isValid());
    // Autostart entries land under this variable. It is set again for every test because
    // startupEntryFollowsTheCheckbox redirects it to a plain file.
    qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
    // Removes an entry left by an earlier test, so openingActsOnStoredSwitches and
    // startupEntryFollowsTheCheckbox see only what the dialog creates itself.
    QFile::remove(autostartFile());
}

// Stored switches appear on opening without counting as edits. Button 3 (apply) stays disabled,
// closeToTray shows as a checked chkEnd and depth 3 as "3", and the window opens at its default
// 712 by 432 with the second top-level node collapsed.
void TestOptionsDialog::opensOnTheGeneralPage() {
    OptionsFixture f;
    f.settings.system.closeToTray = true;
    f.settings.system.subfolderDepth = qint64(3);
    OptionsDialog& dialog = f.open();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("オプション"));
    QVERIFY(f.child(QStringLiteral("picOption"))->isVisibleTo(&dialog));
    // The general page has no registration list.
    QVERIFY(!f.list()->isVisibleTo(&dialog));
    QVERIFY(f.button(3)->isVisibleTo(&dialog));
    QVERIFY(!f.button(3)->isEnabled());
    QVERIFY(!dialog.hasUnappliedChanges());
    QVERIFY(f.child<QCheckBox>(QStringLiteral("chkEnd"))->isChecked());
    QCOMPARE(f.edit(QStringLiteral("txtSub"))->text(), QStringLiteral("3"));
    auto* tree = f.child<QTreeWidget>(QStringLiteral("Tree"));
    // The tree has five top-level nodes.
    QCOMPARE(tree->topLevelItemCount(), 5);
    QVERIFY(!tree->topLevelItem(1)->isExpanded());
    QCOMPARE(dialog.size(), QSize(712, 432));
}

// Opening replays the stored scheduler and startup switches: the timer-off hook runs once with
// true and the autostart entry appears. Neither leaves unapplied changes.
void TestOptionsDialog::openingActsOnStoredSwitches() {
    OptionsFixture f;
    f.settings.system.schedulerOff = true;
    f.settings.system.startAtLogOn = true;
    f.open();
    QCOMPARE(f.timerOffCalls, QList<bool>({true}));
    QVERIFY(QFile::exists(autostartFile()));
    QVERIFY(!f.button(3)->isEnabled());
    QVERIFY(!f.dialog->hasUnappliedChanges());
}

// Each node swaps which controls, labels and list columns are visible, and the list's height
// depends on how tall the page's edit pane is.
void TestOptionsDialog::nodesShowTheirPages() {
    OptionsFixture f;
    OptionsDialog& dialog = f.open();
    auto* description = f.child<QLabel>(QStringLiteral("lblDescription"));
    auto* title = f.child<QLabel>(QStringLiteral("lblTitle1"));
    // Node 17 shows a description ending in the rule about extensions, with no list.
    f.showNode(17);
    QVERIFY(description->isVisibleTo(&dialog));
    QVERIFY(description->text().endsWith(QStringLiteral("拡張子にはAnd条件は指定できません。")));
    QVERIFY(!f.list()->isVisibleTo(&dialog));
    // The TR page shows the destination label, the keyword field and a keyword column, and hides
    // the subfolder checkbox.
    f.showNode(kTR);
    QCOMPARE(title->text(), QStringLiteral("ファイル転送"));
    QCOMPARE(f.child<QLabel>(QStringLiteral("lblPath1"))->text(), QStringLiteral("転送先フォルダ(&S)"));
    QVERIFY(f.edit(QStringLiteral("txtName"))->isVisibleTo(&dialog));
    QVERIFY(!f.child(QStringLiteral("chkSub"))->isVisibleTo(&dialog));
    QCOMPARE(f.list()->headerItem()->text(0), QStringLiteral("転送キーワード"));
    // The SZ page swaps in the size field and nine columns, and hides the keyword and day fields.
    f.showNode(kSZ);
    QCOMPARE(title->text(), QStringLiteral("指定サイズファイル削除"));
    QCOMPARE(f.child<QLabel>(QStringLiteral("lblPath1"))->text(), QStringLiteral("実行フォルダ(&S)"));
    QVERIFY(f.edit(QStringLiteral("txtSize"))->isVisibleTo(&dialog));
    QVERIFY(!f.edit(QStringLiteral("txtName"))->isVisibleTo(&dialog));
    QVERIFY(!f.edit(QStringLiteral("txtDel"))->isVisibleTo(&dialog));
    QCOMPARE(f.list()->columnCount(), 9);
    // Heights are only laid out once the dialog is shown and its events are processed.
    dialog.show();
    QCoreApplication::processEvents();
    QVERIFY(f.list()->height() < f.list()->width());
    const int szListHeight = f.list()->height();
    f.showNode(kWF);
    QCoreApplication::processEvents();
    QVERIFY(f.list()->height() > szListHeight);  // more of the height than the taller edit panes leave
    QVERIFY(!f.edit(QStringLiteral("txtSize"))->isVisibleTo(&dialog));
    QCOMPARE(f.list()->columnCount(), 6);
    // A click on the current node keeps what was typed.
    f.edit(QStringLiteral("txtPath1"))->setText(QStringLiteral("/typed"));
    // Emitting itemClicked on the item that is already current stands for a click on the open
    // node, which must not reload the page.
    f.showNode(kWF);
    Q_EMIT f.child<QTreeWidget>(QStringLiteral("Tree"))
        ->itemClicked(f.child<QTreeWidget>(QStringLiteral("Tree"))->currentItem(), 0);
    QCOMPARE(f.edit(QStringLiteral("txtPath1"))->text(), QStringLiteral("/typed"));
    // Node 1 brings back the general page, which has no title label.
    f.showNode(1);
    QVERIFY(f.child(QStringLiteral("picOption"))->isVisibleTo(&dialog));
    QVERIFY(!title->isVisibleTo(&dialog));
}

// Each row gives the node and its operation code text. It also gives the fields typed before
// adding, the keys expected in the settings file after the first apply, the fields changed for the
// update, and some keys after the second apply.
void TestOptionsDialog::registrationLifecycle_data() {
    QTest::addColumn<int>("node");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QVariantMap>("fields");
    QTest::addColumn<QVariantMap>("stored");
    QTest::addColumn<QVariantMap>("changes");
    QTest::addColumn<QVariantMap>("storedAfterUpdate");
    // For WF the first apply stores WF_TRANS 0 and asks; the second stores 1 after chkGomi and
    // asks nothing, so the count is 1. SZ stores no such key and asks on both applies, so 2. PK
    // stores PK_TRANS 1 from chkGomi and TR asks nothing, so 0.
    QTest::addColumn<int>("questions");  // applies that first ask, as they make it delete for good

    // Short names for the field object names that every row uses.
    const QString t = QStringLiteral("txtTime0"), i = QStringLiteral("txtTime1"), p = QStringLiteral("txtPath1");
    const QString syori = QStringLiteral("comSyori");
    // Stored text is normalised: "/data" gains a final slash, minute "5" becomes "05", する becomes
    // WF_PRO 0 and the checked chkSub becomes 1. The update switches to しない (WF_PRO 1) and checks
    // chkGomi (WF_TRANS 1).
    QTest::newRow("WF") << kWF << QStringLiteral("WF")
                        << QVariantMap{{p, QStringLiteral("/data")},
                                       {syori, QStringLiteral("する")},
                                       {t, QStringLiteral("5")},
                                       {i, QStringLiteral("60")},
                                       {QStringLiteral("chkSub"), true}}
                        << QVariantMap{{QStringLiteral("WF_PATH"), QStringLiteral("/data/")},
                                       {QStringLiteral("WF_PRO"), QStringLiteral("0")},
                                       {QStringLiteral("WF_TIME"), QStringLiteral("05")},
                                       {QStringLiteral("WF_INT"), QStringLiteral("60")},
                                       {QStringLiteral("WF_SUB"), QStringLiteral("1")},
                                       {QStringLiteral("WF_TRANS"), QStringLiteral("0")}}
                        << QVariantMap{{syori, QStringLiteral("しない")},
                                       {QStringLiteral("chkGomi"), true},
                                       {p, QStringLiteral("/other/")}}
                        << QVariantMap{{QStringLiteral("WF_PATH"), QStringLiteral("/other/")},
                                       {QStringLiteral("WF_PRO"), QStringLiteral("1")},
                                       {QStringLiteral("WF_TRANS"), QStringLiteral("1")}}
                        << 1;
    // Minute "0" is stored as "00" and the untouched subfolder box as SZ_SUB 0. The update changes
    // only the unit and the comparison, so SZ_SIZE stays 700.
    QTest::newRow("SZ") << kSZ << QStringLiteral("SZ")
                        << QVariantMap{{p, QStringLiteral("/big")},
                                       {syori, QStringLiteral("する")},
                                       {t, QStringLiteral("0")},
                                       {i, QStringLiteral("10")},
                                       {QStringLiteral("txtSize"), QStringLiteral("700")},
                                       {QStringLiteral("comSize0"), QStringLiteral("MByte")},
                                       {QStringLiteral("comSize1"), QStringLiteral("以上")}}
                        << QVariantMap{{QStringLiteral("SZ_PATH"), QStringLiteral("/big/")},
                                       {QStringLiteral("SZ_TIME"), QStringLiteral("00")},
                                       {QStringLiteral("SZ_SIZE"), QStringLiteral("700")},
                                       {QStringLiteral("SZ_UNI"), QStringLiteral("MByte")},
                                       {QStringLiteral("SZ_JUB"), QStringLiteral("以上")},
                                       {QStringLiteral("SZ_SUB"), QStringLiteral("0")}}
                        << QVariantMap{{QStringLiteral("comSize1"), QStringLiteral("以下")},
                                       {QStringLiteral("comSize0"), QStringLiteral("GByte")}}
                        << QVariantMap{{QStringLiteral("SZ_UNI"), QStringLiteral("GByte")},
                                       {QStringLiteral("SZ_JUB"), QStringLiteral("以下")},
                                       {QStringLiteral("SZ_SIZE"), QStringLiteral("700")}}
                        << 2;
    // A path that already ends in "/" is stored as typed, and an interval of 0 is accepted. The
    // empty day field stores PK_DATE 0 until the update sets 30.
    QTest::newRow("PK") << kPK << QStringLiteral("PK")
                        << QVariantMap{{p, QStringLiteral("/tmp/x/")},
                                       {syori, QStringLiteral("する")},
                                       {t, QStringLiteral("15")},
                                       {i, QStringLiteral("0")},
                                       {QStringLiteral("chkGomi"), true}}
                        << QVariantMap{{QStringLiteral("PK_PATH"), QStringLiteral("/tmp/x/")},
                                       {QStringLiteral("PK_DATE"), QStringLiteral("0")},
                                       {QStringLiteral("PK_TRANS"), QStringLiteral("1")},
                                       {QStringLiteral("PK_INT"), QStringLiteral("0")}}
                        << QVariantMap{{QStringLiteral("txtDel"), QStringLiteral("30")}}
                        << QVariantMap{{QStringLiteral("PK_DATE"), QStringLiteral("30")},
                                       {QStringLiteral("PK_TRANS"), QStringLiteral("1")}}
                        << 0;
    // TR stores the source from txtPath0 as TR_MTPATH and the destination from txtPath1 as
    // TR_SKPATH. The untyped keyword and type are stored as "*", and the updated keyword list with
    // a comma and "!" is stored verbatim.
    QTest::newRow("TR") << kTR << QStringLiteral("TR")
                        << QVariantMap{{QStringLiteral("txtPath0"), QStringLiteral("/in")},
                                       {p, QStringLiteral("/out")},
                                       {syori, QStringLiteral("する")},
                                       {t, QStringLiteral("59")},
                                       {i, QStringLiteral("999")}}
                        << QVariantMap{{QStringLiteral("TR_MTPATH"), QStringLiteral("/in/")},
                                       {QStringLiteral("TR_SKPATH"), QStringLiteral("/out/")},
                                       {QStringLiteral("TR_KEY"), QStringLiteral("*")},
                                       {QStringLiteral("TR_TYPE"), QStringLiteral("*")},
                                       {QStringLiteral("TR_TIME"), QStringLiteral("59")},
                                       {QStringLiteral("TR_INT"), QStringLiteral("999")}}
                        << QVariantMap{{QStringLiteral("txtName"), QStringLiteral("report-2024,!draft")},
                                       {QStringLiteral("txtType"), QStringLiteral("pdf")}}
                        << QVariantMap{{QStringLiteral("TR_KEY"), QStringLiteral("report-2024,!draft")},
                                       {QStringLiteral("TR_TYPE"), QStringLiteral("pdf")},
                                       {QStringLiteral("TR_MTPATH"), QStringLiteral("/in/")}}
                        << 0;
}

// Walks one registration through add, apply, update and apply, then through an update and delete
// with no row selected, then through delete and apply. It checks memory, file and prompts after
// each step.
void TestOptionsDialog::registrationLifecycle() {
    QFETCH(int, node);
    QFETCH(QString, code);
    QFETCH(QVariantMap, fields);
    QFETCH(QVariantMap, stored);
    QFETCH(QVariantMap, changes);
    QFETCH(QVariantMap, storedAfterUpdate);
    QFETCH(int, questions);
    OptionsFixture f;
    // Two yes answers cover the most questions any row expects, which is SZ's two.
    f.prompter.yesNoAnswers = {true, true};  // go on, where apply asks first
    // Every row's code is one that codeFromText accepts, so the result is dereferenced without a
    // check.
    const OperationCode operation = *codeFromText(code);
    // A started list of "1" and an empty last-run list, which the first apply must overwrite with
    // "0" in both.
    test::setRunStates(operation, f.settings[operation], QStringLiteral("1"),
                       QString());  // a run state the dialog must replace
    OptionsDialog& dialog = f.open();
    f.showNode(node);

    // Add: one row, the fields emptied, nothing stored yet.
    f.fill(fields);
    // Buttons are indexed add 0, update 1, delete 2, apply 3.
    f.button(0)->click();
    // Adding asks nothing, even for rows whose apply will ask.
    QCOMPARE(f.prompter.texts(), QStringList());
    QCOMPARE(f.list()->topLevelItemCount(), 1);
    QVERIFY(f.edit(QStringLiteral("txtPath1"))->text().isEmpty());
    QVERIFY(f.button(3)->isEnabled());
    QVERIFY(dialog.hasUnappliedChanges());
    // The addition lives only in the dialog until apply.
    QVERIFY(f.stored(stored.firstKey()).isEmpty());
    QVERIFY(f.settings[operation].PRO.isEmpty());

    // Apply: memory and file.
    f.button(3)->click();
    // Every expected key is read back from the settings file as text.
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) QCOMPARE(f.stored(it.key()), it.value().toString());
    QCOMPARE(f.settings[operation].PRO, QStringLiteral("0"));
    // The new registration's run state starts at 0 in both lists.
    QCOMPARE(test::startedList(f.settings[operation]), QStringLiteral("0"));
    QCOMPARE(test::lastRunList(f.settings[operation]), QStringLiteral("0"));
    QVERIFY(!f.button(3)->isEnabled());
    QVERIFY(!dialog.hasUnappliedChanges());

    // Update: load the row, change it, replace it in place.
    f.settings[operation].registrations[0].run.phase = RunState::Phase::Queued;
    // Clicking the row loads its values into the fields and selects it for the update.
    f.clickRow(0);
    f.fill(changes);
    // Update replaces the selected row instead of adding one.
    f.button(1)->click();
    QCOMPARE(f.list()->topLevelItemCount(), 1);
    f.button(3)->click();
    // Only the keys listed in storedAfterUpdate are checked; the others are not compared here.
    for (auto it = storedAfterUpdate.cbegin(); it != storedAfterUpdate.cend(); ++it)
        QCOMPARE(f.stored(it.key()), it.value().toString());
    QCOMPARE(test::startedList(f.settings[operation]), QStringLiteral("0"));

    // Update and delete without a selected row do nothing; delete with one asks nothing.
    f.fill(fields);
    f.button(1)->click();
    f.button(2)->click();
    QCOMPARE(f.list()->topLevelItemCount(), 1);
    // No change was recorded, so apply stays off and the fields keep what was typed.
    QVERIFY(!dialog.hasUnappliedChanges());
    QCOMPARE(f.edit(QStringLiteral("txtPath1"))->text(), fields.value(QStringLiteral("txtPath1")).toString());
    // Every prompt so far came from an apply and was a question, matching the row's count.
    QCOMPARE(f.prompter.shown.size(), questions);
    for (const ScriptedPrompter::Shown& shown : std::as_const(f.prompter.shown))
        QCOMPARE(shown.kind, QStringLiteral("ask"));
    f.clickRow(0);
    // Deleting a selected row removes it at once and adds no prompt.
    f.button(2)->click();
    QCOMPARE(f.list()->topLevelItemCount(), 0);
    QCOMPARE(f.prompter.shown.size(), questions);
    // Applying an empty list clears every key the first apply wrote, empties the in-memory
    // registrations and logs no error.
    f.button(3)->click();
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        QVERIFY2(f.stored(it.key()).isEmpty(), qPrintable(it.key()));
    QVERIFY(f.settings[operation].registrations.isEmpty());
    QVERIFY(f.errorLogText().isEmpty());
}

// Each row opens a node and types fields that are complete except for one. It names the warning
// that must appear and the field that must then hold focus.
void TestOptionsDialog::validationMessages_data() {
    QTest::addColumn<int>("node");
    QTest::addColumn<QVariantMap>("fields");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    const QString p = QStringLiteral("txtPath1"), s = QStringLiteral("comSyori"), t = QStringLiteral("txtTime0"),
                  i = QStringLiteral("txtTime1");
    // Fields that pass the WF checks; each row overrides one of them.
    const QVariantMap complete = {
        {p, QStringLiteral("/d")}, {s, QStringLiteral("する")}, {t, QStringLiteral("1")}, {i, QStringLiteral("1")}};
    // QVariantMap::insert of another map replaces equal keys, so with({{p, QString()}}) empties
    // the folder and keeps the rest.
    auto with = [&](QVariantMap extra) {
        QVariantMap all = complete;
        all.insert(extra);
        return all;
    };
    const QString sizeMessage = QStringLiteral("対象サイズを指定して下さい。");
    // TR also needs a source folder, and complete has none.
    QTest::newRow("source") << kTR << complete << QStringLiteral("転送元フォルダを指定して下さい。")
                            << QStringLiteral("txtPath0");
    // SZ checks size, unit and comparison in that order, with one message for all three. A size of
    // 1 moves the failure to comSize0, and adding the Byte unit moves it on to comSize1.
    QTest::newRow("size") << kSZ << complete << sizeMessage << QStringLiteral("txtSize");
    QTest::newRow("unit") << kSZ << with({{QStringLiteral("txtSize"), QStringLiteral("1")}}) << sizeMessage
                          << QStringLiteral("comSize0");
    QTest::newRow("comparison") << kSZ
                                << with({{QStringLiteral("txtSize"), QStringLiteral("1")},
                                         {QStringLiteral("comSize0"), QStringLiteral("Byte")}})
                                << sizeMessage << QStringLiteral("comSize1");
    QTest::newRow("folder") << kWF << with({{p, QString()}}) << QStringLiteral("フォルダを指定して下さい。") << p;
    QTest::newRow("process") << kWF << with({{s, QString()}}) << QStringLiteral("処理を指定して下さい。") << s;
    // Minute and interval each fail when empty and when not digits; the minute also fails at 60,
    // outside 00 to 59.
    QTest::newRow("minute empty") << kWF << with({{t, QString()}}) << QStringLiteral("初期起動時間を指定して下さい。")
                                  << t;
    QTest::newRow("minute text") << kWF << with({{t, QStringLiteral("x")}})
                                 << QStringLiteral("初期起動時間には数字を入力して下さい。") << t;
    QTest::newRow("minute 60") << kWF << with({{t, QStringLiteral("60")}})
                               << QStringLiteral("初期起動時間は00～59の間で指定してください。") << t;
    QTest::newRow("interval empty") << kWF << with({{i, QString()}}) << QStringLiteral("実行間隔を指定して下さい。")
                                    << i;
    // Full-width digits count as text, not numbers.
    QTest::newRow("interval text") << kWF << with({{i, QStringLiteral("１０")}})
                                   << QStringLiteral("実行間隔には数字を入力して下さい。") << i;
    // PK's day field takes digits only.
    QTest::newRow("days") << kPK << with({{QStringLiteral("txtDel"), QStringLiteral("week")}})
                          << QStringLiteral("削除日付には数字を入力して下さい。") << QStringLiteral("txtDel");
}

// Add and update must both stop at the first failing check. Each shows one warning with the
// program's caption and puts focus on the offending field, leaving the list and the apply state
// untouched.
void TestOptionsDialog::validationMessages() {
    QFETCH(int, node);
    QFETCH(QVariantMap, fields);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    OptionsFixture f;
    OptionsDialog& dialog = f.open();
    f.showNode(node);
    f.fill(fields);
    for (int button : {0, 1}) {  // add, and update (which validates before it looks for a row)
        // Cleared per button so each click is counted on its own.
        f.prompter.shown.clear();
        f.button(button)->click();
        QCOMPARE(f.prompter.shown.size(), 1);
        QCOMPARE(f.prompter.shown[0].kind, QStringLiteral("warn"));
        QCOMPARE(f.prompter.shown[0].text, message);
        QCOMPARE(f.prompter.shown[0].caption, QStringLiteral("Kolvex ver1.2"));
        QCOMPARE(dialog.focusWidget(), f.child(focus));
    }
    QCOMPARE(f.list()->topLevelItemCount(), 0);
    QVERIFY(!f.button(3)->isEnabled());
    QVERIFY(!dialog.hasUnappliedChanges());
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)  // what was typed stays
        if (auto* line = qobject_cast<QLineEdit*>(f.child(it.key())))
            QCOMPARE(line->text(), it.value().toString());
    // On TR the untouched keyword and type fields read "*".
    if (node == kTR) {
        QCOMPARE(f.edit(QStringLiteral("txtName"))->text(), QStringLiteral("*"));
        QCOMPARE(f.edit(QStringLiteral("txtType"))->text(), QStringLiteral("*"));
    }
}

// Three SZ registrations given as tab-separated columns, one value per registration, each with its
// own started and last-run values.
void TestOptionsDialog::sortedRowsUpdateTheRightRegistration() {
    OptionsFixture f;
    OperationSettings& sz = f.settings[OperationCode::SZ];
    sz.PATH = QStringLiteral("/a/\t/b/\t/c/");
    sz.PRO = QStringLiteral("0\t0\t0");
    sz.TIME = QStringLiteral("01\t02\t03");
    sz.INT = QStringLiteral("10\t20\t30");
    sz.SIZE = QStringLiteral("9\t10\t100");
    sz.UNI = QStringLiteral("Byte\tKByte\tMByte");
    sz.JUB = QStringLiteral("以上\t同一\t以下");
    sz.SUB = QStringLiteral("0\t1\t0");
    test::setRunStates(OperationCode::SZ, sz, QStringLiteral("1\t1\t1"), QStringLiteral("100\t200\t300"));
    f.open();
    f.showNode(kSZ);
    QCOMPARE(f.list()->topLevelItemCount(), 3);
    // Size sorts as text, where "10" < "100" < "9". Ascending therefore puts "10" first and "9"
    // last, and the header gains the ascending marker.
    Q_EMIT f.list()->header()->sectionClicked(6);  // サイズ
    QCOMPARE(f.list()->headerItem()->text(6), QStringLiteral("サイズ △"));
    QCOMPARE(f.rowCells(0)[6], QStringLiteral("10"));
    QCOMPARE(f.rowCells(2)[6], QStringLiteral("9"));
    // A row maps back to its registration, not to its position, so the fields come from the first
    // stored one.
    f.clickRow(2);  // the "9" registration, first in the file
    QCOMPARE(f.edit(QStringLiteral("txtPath1"))->text(), QStringLiteral("/a/"));
    QCOMPARE(f.child<QComboBox>(QStringLiteral("comSize0"))->currentText(), QStringLiteral("Byte"));
    f.edit(QStringLiteral("txtTime1"))->setText(QStringLiteral("45"));
    f.button(1)->click();
    // Apply writes the registrations in the displayed order /b/, /c/, /a/, with the updated one
    // last.
    f.button(3)->click();
    // Stored in the list's order, with each registration's own run state.
    QCOMPARE(f.stored(QStringLiteral("SZ_PATH")), QStringLiteral("/b/\t/c/\t/a/"));
    QCOMPARE(f.stored(QStringLiteral("SZ_INT")), QStringLiteral("20\t30\t45"));
    QCOMPARE(f.stored(QStringLiteral("SZ_SIZE")), QStringLiteral("10\t100\t9"));
    QCOMPARE(f.stored(QStringLiteral("SZ_SUB")), QStringLiteral("1\t0\t0"));
    // The updated registration restarts at 0 in both lists, while the other two carry their 1 and
    // their 200 and 300 along.
    QCOMPARE(test::startedList(sz), QStringLiteral("1\t1\t0"));
    QCOMPARE(test::lastRunList(sz), QStringLiteral("200\t300\t0"));
    Q_EMIT f.list()->header()->sectionClicked(6);  // the marker outlives the update
    // A second click turns the marker to descending, which puts "9" first.
    QCOMPARE(f.list()->headerItem()->text(6), QStringLiteral("サイズ ▽"));
    QCOMPARE(f.rowCells(0)[6], QStringLiteral("9"));
    // Sorting another column removes the marker from the size header.
    Q_EMIT f.list()->header()->sectionClicked(0);
    QCOMPARE(f.list()->headerItem()->text(6), QStringLiteral("サイズ"));
}

// A registration added on one page stays in the dialog while other pages are shown, and is not
// written until apply.
void TestOptionsDialog::editsSurvivePageChanges() {
    OptionsFixture f;
    f.open();
    f.showNode(kTR);
    f.fill({{QStringLiteral("txtPath0"), QStringLiteral("/in")},
            {QStringLiteral("txtPath1"), QStringLiteral("/out")},
            {QStringLiteral("comSyori"), QStringLiteral("しない")},
            {QStringLiteral("txtTime0"), QStringLiteral("1")},
            {QStringLiteral("txtTime1"), QStringLiteral("1")}});
    f.button(0)->click();
    f.showNode(kWF);
    QCOMPARE(f.list()->topLevelItemCount(), 0);
    f.showNode(kTR);
    // TR's cells run keyword, type, source, destination, process, minute and interval. Paths gain
    // "/", the minute is padded to two digits and the interval is not.
    QCOMPARE(f.rowCells(0),
             QStringList({QStringLiteral("*"), QStringLiteral("*"), QStringLiteral("/in/"), QStringLiteral("/out/"),
                          QStringLiteral("しない"), QStringLiteral("01"), QStringLiteral("1")}));
    QVERIFY(f.stored(QStringLiteral("TR_SKPATH")).isEmpty());
    // The Delete key deletes the selected row, as the button does.
    f.clickRow(0);
    // Loading the row shows the path with its added slash.
    QCOMPARE(f.edit(QStringLiteral("txtPath0"))->text(), QStringLiteral("/in/"));
    QTest::keyClick(f.list(), Qt::Key_Delete);
    QCOMPARE(f.list()->topLevelItemCount(), 0);
}

// SZ lists whose interval column has only two values, and a unit the selector does not offer.
void TestOptionsDialog::damagedListsAreLoggedNotFatal() {
    OptionsFixture f;
    OperationSettings& sz = f.settings[OperationCode::SZ];
    sz.PATH = QStringLiteral("/a/\t/b/\t/c/");
    sz.PRO = QStringLiteral("0\t0\t0");
    sz.TIME = QStringLiteral("1\t2\t3");
    sz.INT = QStringLiteral("1\t2");  // one short
    sz.SIZE = QStringLiteral("1\t2\t3");
    sz.UNI = QStringLiteral("Byte\tPetaByte\tByte");
    sz.JUB = QStringLiteral("以上\t以上\t以上");
    sz.SUB = QStringLiteral("0\t0\t0");
    f.open();
    f.showNode(kSZ);
    // Rows are filled only while every column has a value, so two appear, and the shortfall is
    // logged under S_SetColtrol and frmOption.
    QCOMPARE(f.list()->topLevelItemCount(), 2);  // what was filled stays
    QVERIFY(f.errorLogText().contains(QStringLiteral("S_SetColtrol")));
    QVERIFY(f.errorLogText().contains(QStringLiteral("frmOption")));
    // Loading stops at the unit it cannot select, after the path, and logs under List_ItemClick.
    f.clickRow(1);  // a unit that is no entry of its selector
    QVERIFY(f.errorLogText().contains(QStringLiteral("List_ItemClick")));
    QCOMPARE(f.edit(QStringLiteral("txtPath1"))->text(), QStringLiteral("/b/"));  // loaded up to the bad cell
    f.button(2)->click();                                                         // the row did not become selected
    QCOMPARE(f.list()->topLevelItemCount(), 2);
    // Deleting the first row leaves only the /b/ registration.
    f.clickRow(0);
    f.button(2)->click();
    QCOMPARE(f.list()->topLevelItemCount(), 1);
    f.button(3)->click();
    // The unit the selector does not offer is written back as it was read.
    QCOMPARE(f.stored(QStringLiteral("SZ_UNI")), QStringLiteral("PetaByte"));
    QTest::keyClick(f.list(), Qt::Key_Delete);  // still nothing selected
    QCOMPARE(f.list()->topLevelItemCount(), 1);
}

// Closing asks only when registrations differ from what was applied. A depth change or the startup
// box alone closes quietly; a deleted registration asks.
void TestOptionsDialog::closePrompt() {
    const QString question = QStringLiteral("設定が反映されていません。\n終了しますか？");
    OptionsFixture f;
    OptionsDialog& dialog = f.open();
    dialog.show();
    // Only the depth changed: 反映 is enabled, yet closing asks nothing.
    f.edit(QStringLiteral("txtSub"))->setText(QStringLiteral("4"));
    QVERIFY(f.button(3)->isEnabled());
    QVERIFY(dialog.close());
    QVERIFY(f.prompter.shown.isEmpty());

    // f.open gives a fresh dialog, so the previous edits are gone.
    f.open().show();
    // The startup box acts at once, so it leaves nothing to confirm.
    f.child<QCheckBox>(QStringLiteral("chkStart"))->setChecked(true);
    QVERIFY(f.dialog->close());
    QVERIFY(f.prompter.shown.isEmpty());

    // One CM registration in memory, so its page has a row to delete.
    f.settings[OperationCode::CM].PATH = QStringLiteral("/c/");
    f.settings[OperationCode::CM].PRO = f.settings[OperationCode::CM].TIME = f.settings[OperationCode::CM].INT =
        f.settings[OperationCode::CM].SUB = QStringLiteral("0");
    f.open().show();
    f.showNode(14);
    f.clickRow(0);
    f.button(2)->click();
    // Answers are used in order: No for the first close, Yes for the second.
    f.prompter.yesNoAnswers = {false, true};
    QVERIFY(!f.dialog->close());  // No: stays open with its changes
    QVERIFY(f.dialog->isVisible());
    QCOMPARE(f.list()->topLevelItemCount(), 0);
    QVERIFY(f.dialog->close());  // Yes: closes, nothing applied
    // Both closes asked the same question.
    QCOMPARE(f.prompter.texts(), QStringList({question, question}));
    QCOMPARE(f.prompter.shown[0].caption, QStringLiteral("Kolvex ver1.2"));
    QCOMPARE(f.prompter.shown[0].icon, Prompter::QuestionIcon::Warning);
    // Closing after Yes leaves the in-memory and file settings as they were.
    QCOMPARE(f.settings[OperationCode::CM].PATH, QStringLiteral("/c/"));
    QVERIFY(f.stored(QStringLiteral("CM_PATH")).isEmpty());
}

// The timer-off hook runs on every click of chkTimer with the new state, while the setting itself
// waits for apply.
void TestOptionsDialog::timerOffActsAtOnce() {
    OptionsFixture f;
    f.open();
    QVERIFY(f.timerOffCalls.isEmpty());
    auto* timerOff = f.child<QCheckBox>(QStringLiteral("chkTimer"));
    timerOff->click();
    QCOMPARE(f.timerOffCalls, QList<bool>({true}));
    QVERIFY(f.button(3)->isEnabled());
    QVERIFY(f.dialog->hasUnappliedChanges());
    QVERIFY(!f.settings.system.schedulerOff);  // remembered only on apply
    timerOff->click();
    QCOMPARE(f.timerOffCalls, QList<bool>({true, false}));
    // The third click leaves chkTimer checked. chkEnd starts unchecked here, so its click turns
    // the tray setting on.
    timerOff->click();
    f.child<QCheckBox>(QStringLiteral("chkEnd"))->click();
    f.button(3)->click();
    // Apply stores both switches, and the untouched startup and depth settings keep their
    // defaults, false and 0.
    QVERIFY(f.settings.system.schedulerOff);
    QVERIFY(f.settings.system.closeToTray);
    QVERIFY(!f.settings.system.startAtLogOn);
    QCOMPARE(f.settings.system.subfolderDepth, Element<qint64>(0));
    QCOMPARE(f.stored(QStringLiteral("SYS_TIMER")), QStringLiteral("1"));  // 反映 writes them too
}

// 反映 writes the 全般 page's four keys to the settings file at once, whatever page is shown,
// and leaves the keys of the main window's menus to the exit.
void TestOptionsDialog::applyWritesTheGeneralKeys() {
    OptionsFixture f;
    f.settings.system.logOnlyDeleted = true;
    f.open();
    // Depth 4 and chkEnd are changed on the general page before another page is shown.
    f.edit(QStringLiteral("txtSub"))->setText(QStringLiteral("4"));
    f.child<QCheckBox>(QStringLiteral("chkEnd"))->click();
    f.showNode(kWF);
    f.button(3)->click();
    QCOMPARE(f.stored(QStringLiteral("SYS_SUB")), QStringLiteral("4"));
    QCOMPARE(f.stored(QStringLiteral("SYS_SYSTEM")), QStringLiteral("1"));
    QStringList lines;
    // Fills lines with the section's entries as key=value text.
    f.ini.sectionEntries(lines);
    // Unchanged, they keep the text they were read with: none, in a new file.
    QVERIFY(lines.contains(QStringLiteral("SYS_TIMER=")));
    QVERIFY(lines.contains(QStringLiteral("SYS_STARTUP=")));
    // The pattern matches lines that start with any of these five key names followed by "=".
    QVERIFY(!lines.filter(QRegularExpression(QStringLiteral("^(LOG|TOOLBAR|STATUSBAR|SYS_AUTO|SYS_FC)="))).size());
    // Apply also updates the in-memory depth.
    QCOMPARE(f.settings.system.subfolderDepth, Element<qint64>(4));
}

// The startup box writes or removes the autostart entry at once, without counting as an unapplied
// change.
void TestOptionsDialog::startupEntryFollowsTheCheckbox() {
    OptionsFixture f;
    f.open();
    auto* startup = f.child<QCheckBox>(QStringLiteral("chkStart"));
    // The expected name shows that programTitle() is "Kolvex ver1.2" here and that the entry lives
    // in m_config's autostart folder.
    const QString entry = m_config.path() + QStringLiteral("/autostart/Kolvex ver1.2へのショートカット.desktop");
    QCOMPARE(autostartFile(), entry);
    startup->click();
    QVERIFY(QFile::exists(entry));
    QFile file(entry);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QVERIFY(text.startsWith(QStringLiteral("[Desktop Entry]\n")));
    // The Exec line is the one AutostartEntry::execLine builds from this executable's path.
    QVERIFY(text.contains(QStringLiteral("\nExec=") +
                          AutostartEntry::execLine(QCoreApplication::applicationFilePath()) + u'\n'));
    QVERIFY(!f.button(3)->isEnabled());
    QVERIFY(!f.dialog->hasUnappliedChanges());
    // Unchecking removes the file, and checking writes it again.
    startup->click();
    QVERIFY(!QFile::exists(entry));
    startup->click();
    QVERIFY(QFile::exists(entry));
    QVERIFY(f.errorLogText().isEmpty());

    // A configuration folder that cannot hold the entry: logged, and the box stays checked.
    startup->click();
    // tree.file creates a plain file and returns its path.
    const QString blocker = f.tree.file(QStringLiteral("not-a-folder"));
    // With the configuration folder set to a file, no autostart folder can be made beneath it.
    qputenv("XDG_CONFIG_HOME", blocker.toUtf8());
    startup->click();
    QVERIFY(startup->isChecked());
    QVERIFY(f.errorLogText().contains(QStringLiteral("chkStart_Click")));
}

// The language choice has its own file. It is written only when the selector changed, read back on
// the next opening and never put into the settings file.
void TestOptionsDialog::languageChoiceIsKeptOutsideTheSettings() {
    const QString file = languageChoiceFile();
    OptionsFixture f;
    f.open();
    auto* language = f.child<QComboBox>(QStringLiteral("cboLanguage"));
    QCOMPARE(language->currentText(), QStringLiteral("自動"));
    f.edit(QStringLiteral("txtSub"))->setText(QStringLiteral("4"));
    f.button(3)->click();
    QVERIFY(!QFile::exists(file));  // applying other settings leaves the choice unwritten

    // Changing the selector counts as an unapplied change.
    language->setCurrentIndex(language->findText(QStringLiteral("English")));
    QVERIFY(f.button(3)->isEnabled());
    f.button(3)->click();
    QCOMPARE(readLanguageChoice(file), LanguageChoice::English);
    QStringList entries;
    f.ini.sectionEntries(entries);
    // The settings section holds no trace of the choice.
    QVERIFY2(!entries.join(u'\n').contains(QStringLiteral("en")), qPrintable(entries.join(u'\n')));
    // Reopening reads the choice back from its file.
    f.open();
    QCOMPARE(f.child<QComboBox>(QStringLiteral("cboLanguage"))->currentText(), QStringLiteral("English"));

    // Written directly, outside the dialog, the file still decides what the selector shows.
    QVERIFY(writeLanguageChoice(file, LanguageChoice::Japanese));
    f.open();
    QCOMPARE(f.child<QComboBox>(QStringLiteral("cboLanguage"))->currentText(), QStringLiteral("日本語"));
}

// Depth is checked only on apply, and a value out of range blocks the whole apply.
void TestOptionsDialog::depthIsValidatedOnApply() {
    OptionsFixture f;
    OperationSettings& wf = f.settings[OperationCode::WF];
    wf.PATH = QStringLiteral("/w/");
    // One WF registration, so there is a pending deletion that the apply must hold back.
    wf.PRO = wf.TIME = wf.INT = wf.SUB = QStringLiteral("0");
    OptionsDialog& dialog = f.open();
    f.showNode(kWF);
    f.clickRow(0);
    f.button(2)->click();
    auto* depth = f.edit(QStringLiteral("txtSub"));
    // One past the largest depth accepted.
    depth->setText(QStringLiteral("129"));
    f.button(3)->click();
    QCOMPARE(f.prompter.texts(), QStringList({QStringLiteral("サブフォルダ階層は0～128までで入力してください。")}));
    QCOMPARE(dialog.focusWidget(), depth);
    QVERIFY(f.child(QStringLiteral("picOption"))->isVisibleTo(&dialog));  // brought into view
    QCOMPARE(f.settings[OperationCode::WF].PATH, QStringLiteral("/w/"));  // nothing applied
    QCOMPARE(f.settings.system.subfolderDepth, Element<qint64>(0));
    // The deletion and the depth both remain pending.
    QVERIFY(dialog.hasUnappliedChanges());
    // 128 is the upper bound and passes, so the deletion is applied too.
    depth->setText(QStringLiteral("128"));
    f.button(3)->click();
    QVERIFY(f.settings[OperationCode::WF].PATH.isEmpty());
    QCOMPARE(f.settings.system.subfolderDepth, Element<qint64>(128));
}

// Folder buttons fill their field from the picker and leave it alone when the picker returns
// empty. Neither enables apply.
void TestOptionsDialog::folderButtons() {
    OptionsFixture f;
    f.open();
    f.showNode(kTR);
    f.edit(QStringLiteral("txtPath0"))->setText(QStringLiteral("/kept"));
    // One answer per picker opening, used in order; the empty one stands for cancelling.
    f.prompter.pathAnswers = {QString(), QStringLiteral("/home/user/out")};
    f.child<QPushButton>(QStringLiteral("btnPath0"))->click();  // cancelled
    QCOMPARE(f.edit(QStringLiteral("txtPath0"))->text(), QStringLiteral("/kept"));
    f.child<QPushButton>(QStringLiteral("btnPath1"))->click();
    QCOMPARE(f.edit(QStringLiteral("txtPath1"))->text(), QStringLiteral("/home/user/out"));  // no "/" added here
    QCOMPARE(f.prompter.shown.size(), 2);
    QCOMPARE(f.prompter.shown[1].kind, QStringLiteral("folder"));
    QCOMPARE(f.prompter.shown[1].text, QStringLiteral("フォルダを選択してください"));
    QVERIFY(!f.button(3)->isEnabled());
}

// Whether the picker starts at the typed text depends on that text naming an existing folder.
void TestOptionsDialog::folderPickerStartsAtTheField_data() {
    QTest::addColumn<QString>("typed");  // "<tree>" stands for a folder that exists
    QTest::addColumn<bool>("atTheField");
    QTest::newRow("an existing folder") << QStringLiteral("<tree>") << true;
    // The final slash stays in the start folder.
    QTest::newRow("an existing folder with a final slash") << QStringLiteral("<tree>/") << true;
    QTest::newRow("empty field: home") << QString() << false;
    QTest::newRow("a folder that does not exist: home") << QStringLiteral("/no/such/folder") << false;
    // A file, even one that exists, gives the home folder.
    QTest::newRow("a file: home") << QStringLiteral("<tree>/file.txt") << false;
}

// The start folder is recorded as the caption of the picker entry, and both path fields must
// behave the same.
void TestOptionsDialog::folderPickerStartsAtTheField() {
    QFETCH(QString, typed);
    QFETCH(bool, atTheField);
    OptionsFixture f;
    // The file the file.txt row points at.
    f.tree.file(QStringLiteral("file.txt"));
    f.open();
    f.showNode(kTR);
    // Turns "<tree>" into the fixture's folder and leaves other rows as typed.
    const QString text = QString(typed).replace(QStringLiteral("<tree>"), f.tree.root());
    for (int index = 0; index < 2; ++index) {
        f.edit(QStringLiteral("txtPath%1").arg(index))->setText(text);
        f.child<QPushButton>(QStringLiteral("btnPath%1").arg(index))->click();
        QCOMPARE(f.prompter.shown.last().caption, atTheField ? text : QDir::homePath());
    }
}

// A focused edit or selector is painted light cyan (192, 255, 255), and an edit's text is
// selected. Leaving restores white.
void TestOptionsDialog::focusHighlighting() {
    OptionsFixture f;
    OptionsDialog& dialog = f.open();
    dialog.show();
    // Focus changes only take effect in an active window.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    f.showNode(kTR);
    QLineEdit* minute = f.edit(QStringLiteral("txtTime0"));
    QLineEdit* keyword = f.edit(QStringLiteral("txtName"));
    minute->setText(QStringLiteral("12"));
    minute->setFocus(Qt::TabFocusReason);
    QCOMPARE(minute->palette().color(QPalette::Base), QColor(192, 255, 255));
    QCOMPARE(minute->selectedText(), QStringLiteral("12"));
    keyword->setFocus(Qt::TabFocusReason);
    QCOMPARE(minute->palette().color(QPalette::Base), QColor(Qt::white));
    QCOMPARE(keyword->palette().color(QPalette::Base), QColor(192, 255, 255));
    minute->setFocus(Qt::TabFocusReason);
    QCOMPARE(keyword->text(), QStringLiteral("*"));  // left empty: any keyword
    auto* process = f.child<QComboBox>(QStringLiteral("comSyori"));
    process->setFocus(Qt::TabFocusReason);
    // Combo boxes are tinted through the Button role instead of Base.
    QCOMPARE(process->palette().color(QPalette::Button), QColor(192, 255, 255));
    f.showNode(1);
    QLineEdit* depth = f.edit(QStringLiteral("txtSub"));
    depth->setFocus(Qt::TabFocusReason);
    QCOMPARE(depth->palette().color(QPalette::Base), QColor(192, 255, 255));
    // The general page's depth field, holding 0, behaves the same way.
    QCOMPARE(depth->selectedText(), QStringLiteral("0"));
}

// The tree side never shrinks below 100 pixels, and the pages side never below its minimum size
// hint.
void TestOptionsDialog::splitterStaysInBounds() {
    OptionsFixture f;
    OptionsDialog& dialog = f.open();
    dialog.show();
    QCoreApplication::processEvents();
    auto* tree = f.child(QStringLiteral("Tree"));
    auto* splitter = f.child<QSplitter>(QStringLiteral("OptionsSplitter"));
    QWidget* pages = splitter->widget(1);
    QVERIFY(tree->width() >= 183);  // as wide as the longest label asks, at least that
    // The header label above the tree follows its width.
    QCOMPARE(f.child(QStringLiteral("lblTitle0"))->width(), tree->width());

    // Sizes are redistributed within the same total, so only the split moves.
    const int total = splitter->sizes().value(0) + splitter->sizes().value(1);
    splitter->setSizes({0, total});
    // Asking for 0 leaves the tree at 100.
    QCOMPARE(tree->width(), 100);
    splitter->setSizes({total, 0});
    // Asking for everything leaves the pages side at its minimum.
    QCOMPARE(pages->width(), pages->minimumSizeHint().width());
    f.showNode(kWF);
    QCoreApplication::processEvents();
    // The list starts at the left edge of the pages side.
    QCOMPARE(f.list()->mapTo(&dialog, QPoint(0, 0)).x(), splitter->widget(1)->x());
}

// Unfinished fields are kept per page until they are added or updated.
void TestOptionsDialog::halfFilledRegistrationWaitsForItsPage() {
    OptionsFixture f;
    f.open();
    f.showNode(kWF);
    f.fill({{QStringLiteral("txtPath1"), QStringLiteral("/a")},
            {QStringLiteral("comSyori"), QStringLiteral("しない")},
            {QStringLiteral("chkSub"), true}});
    f.showNode(kSZ);
    QVERIFY(f.edit(QStringLiteral("txtPath1"))->text().isEmpty());  // each page keeps its own
    f.showNode(1);
    f.showNode(kWF);
    QCOMPARE(f.edit(QStringLiteral("txtPath1"))->text(), QStringLiteral("/a"));
    QCOMPARE(f.child<QComboBox>(QStringLiteral("comSyori"))->currentText(), QStringLiteral("しない"));
    QVERIFY(f.child<QCheckBox>(QStringLiteral("chkSub"))->isChecked());
    // Fields that were never typed come back empty.
    QVERIFY(f.edit(QStringLiteral("txtTime0"))->text().isEmpty());

    // A change to a listed registration comes back with its row, and 更新 still updates that row.
    f.fill({{QStringLiteral("txtTime0"), QStringLiteral("5")}, {QStringLiteral("txtTime1"), QStringLiteral("10")}});
    f.button(0)->click();
    f.clickRow(0);
    f.fill({{QStringLiteral("txtPath1"), QStringLiteral("/b")}});
    f.showNode(kSZ);
    f.showNode(kWF);
    QCOMPARE(f.edit(QStringLiteral("txtPath1"))->text(), QStringLiteral("/b"));
    f.button(1)->click();
    QCOMPARE(f.list()->topLevelItemCount(), 1);
    QCOMPARE(f.rowCells(0).value(0), QStringLiteral("/b/"));
    // Once added or updated, nothing is kept for the page.
    f.showNode(kSZ);
    f.showNode(kWF);
    QVERIFY(f.edit(QStringLiteral("txtPath1"))->text().isEmpty());
}

// Window size, splitter position, expanded nodes and each page's column widths are saved when the
// dialog is destroyed and restored on the next opening.
void TestOptionsDialog::stateIsRememberedAcrossOpenings() {
    OptionsFixture f;
    {
        OptionsDialog& dialog = f.open();
        dialog.show();
        dialog.resize(900, 600);
        QCoreApplication::processEvents();
        auto* splitter = f.child<QSplitter>(QStringLiteral("OptionsSplitter"));
        splitter->setSizes({250, 650});
        f.child<QTreeWidget>(QStringLiteral("Tree"))->topLevelItem(1)->setExpanded(true);
        f.showNode(kWF);
        f.list()->setColumnWidth(0, 333);
        f.showNode(kSZ);
        f.list()->setColumnWidth(1, 111);
        // Destroying the dialog is what writes the state file checked below.
        f.dialog.reset();
    }
    QVERIFY(QFile::exists(f.tree.path(QStringLiteral("state/kolvex/window-state.json"))));
    OptionsDialog& dialog = f.open();
    dialog.show();
    QCoreApplication::processEvents();
    QCOMPARE(dialog.size(), QSize(900, 600));
    QCOMPARE(f.child<QSplitter>(QStringLiteral("OptionsSplitter"))->sizes().value(0), 250);
    auto* tree = f.child<QTreeWidget>(QStringLiteral("Tree"));
    QVERIFY(tree->topLevelItem(1)->isExpanded());
    // Only the node expanded before is expanded again.
    QVERIFY(!tree->topLevelItem(3)->isExpanded());
    f.showNode(kWF);
    QCOMPARE(f.list()->columnWidth(0), 333);
    f.showNode(kSZ);
    QCOMPARE(f.list()->columnWidth(1), 111);
    // Not a setting: the settings file holds none of it.
    QVERIFY(!f.tree.read(QStringLiteral("Kolvex.ini")).contains("333"));
}

// Four kinds of unusable state file: one cut off, one with wrong value types, one with an array at
// the top, and an empty one.
void TestOptionsDialog::damagedStateGivesTheDefaults_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("not JSON") << QByteArray("{\"options\": {\"geometry\": ");
    // A geometry of 5, a one-element splitter list, a text expansion value and WF column widths of
    // -4 and 99999 must all leave the defaults in place.
    QTest::newRow("wrong types") << QByteArray(R"({"options": {"geometry": 5, "splitter": [1], "expanded": "x",
                                               "columns/WF": [-4, 0, 99999]}})");
    QTest::newRow("not an object") << QByteArray("[1, 2]");
    QTest::newRow("empty") << QByteArray();
}

// Each damaged file gives the default 712 by 432 size, a tree at least 183 wide and a first WF
// column at least 267 wide.
void TestOptionsDialog::damagedStateGivesTheDefaults() {
    QFETCH(QByteArray, contents);
    OptionsFixture f;
    f.tree.file(QStringLiteral("state/kolvex/window-state.json"), contents);
    OptionsDialog& dialog = f.open();
    dialog.show();
    QCoreApplication::processEvents();
    QCOMPARE(dialog.size(), QSize(712, 432));
    QVERIFY(f.child(QStringLiteral("Tree"))->width() >= 183);
    f.showNode(kWF);
    QVERIFY(f.list()->columnWidth(0) >= 267);
}

// Creates the application object and runs every private slot in declaration order.
QTEST_MAIN(TestOptionsDialog)
#include "tst_options_dialog.moc"
