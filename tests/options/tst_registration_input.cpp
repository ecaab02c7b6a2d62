// Validation of the edit pane and the rows it makes, without widgets.
#include "ui/options/RegistrationInput.h"

#include <QTest>

using namespace kolvex;

// QFETCH and QTest::addColumn need these enum types registered as metatypes.
Q_DECLARE_METATYPE(kolvex::OperationCode)
Q_DECLARE_METATYPE(kolvex::EditField)

namespace {

// A complete registration of every page, to be spoiled one field at a time.
RegistrationInput complete() {
    // Each value passes every page's checks; folder and source lack a trailing slash, which
    // rowFromInput adds.
    RegistrationInput in;
    in.source = QStringLiteral("/src");
    in.folder = QStringLiteral("/data");
    in.size = QStringLiteral("10");
    in.unit = QStringLiteral("KByte");
    in.comparison = QStringLiteral("以上");
    in.process = QStringLiteral("する");
    in.startMinute = QStringLiteral("30");
    in.interval = QStringLiteral("60");
    in.days = QStringLiteral("7");
    return in;
}

}  // namespace

class TestRegistrationInput : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void checks_data();
    void checks();
    void transferWildcardsAndDefaultDays();
    void depth_data();
    void depth();
    void rowFromInputFormats();
    void inputFromRowRoundTrip();
};

void TestRegistrationInput::checks_data() {
    QTest::addColumn<OperationCode>("code");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");
    QTest::addColumn<EditField>("focus");
    const OperationCode TR = OperationCode::TR, SZ = OperationCode::SZ, PK = OperationCode::PK, WF = OperationCode::WF;
    // Size, unit and comparison share one message; only the focus tells which of the three was
    // empty.
    const QString sizeMissing = QStringLiteral("対象サイズを指定して下さい。");
    const QString minuteRange = QStringLiteral("初期起動時間は00～59の間で指定してください。");
    QTest::newRow("1 source") << TR << "source"
                              << "" << QStringLiteral("転送元フォルダを指定して下さい。") << EditField::Source;
    QTest::newRow("2 size") << SZ << "size"
                            << "" << sizeMissing << EditField::Size;
    QTest::newRow("3 unit") << SZ << "unit"
                            << "" << sizeMissing << EditField::Unit;
    QTest::newRow("4 comparison") << SZ << "comparison"
                                  << "" << sizeMissing << EditField::Comparison;
    QTest::newRow("5 folder") << WF << "folder"
                              << "" << QStringLiteral("フォルダを指定して下さい。") << EditField::Folder;
    // On TR the folder field is the destination, and it gets the same message and focus as WF's
    // folder.
    QTest::newRow("5 destination") << TR << "folder"
                                   << "" << QStringLiteral("フォルダを指定して下さい。") << EditField::Folder;
    QTest::newRow("6 process") << WF << "process"
                               << "" << QStringLiteral("処理を指定して下さい。") << EditField::Process;
    QTest::newRow("7 minute empty") << PK << "startMinute"
                                    << "" << QStringLiteral("初期起動時間を指定して下さい。") << EditField::StartMinute;
    QTest::newRow("8 minute text") << WF << "startMinute"
                                   << "ab" << QStringLiteral("初期起動時間には数字を入力して下さい。")
                                   << EditField::StartMinute;
    // 60, -1 and 59.5 fail the range while -0.4 passes below, so the range is not tested against
    // the raw fraction.
    QTest::newRow("9 minute 60") << WF << "startMinute"
                                 << "60" << minuteRange << EditField::StartMinute;
    QTest::newRow("9 minute -1") << WF << "startMinute"
                                 << "-1" << minuteRange << EditField::StartMinute;
    QTest::newRow("9 minute 59.5") << WF << "startMinute"
                                   << "59.5" << minuteRange << EditField::StartMinute;
    QTest::newRow("10 interval") << SZ << "interval"
                                 << "" << QStringLiteral("実行間隔を指定して下さい。") << EditField::Interval;
    // Forms like 1e3 are refused as not a number, while 0 and -5 pass below: the interval has no
    // range check.
    QTest::newRow("11 interval text") << TR << "interval"
                                      << "1e3" << QStringLiteral("実行間隔には数字を入力して下さい。")
                                      << EditField::Interval;
    QTest::newRow("12 days") << PK << "days"
                             << "x" << QStringLiteral("削除日付には数字を入力して下さい。") << EditField::Days;
    // What passes.
    QTest::newRow("minute 5") << WF << "startMinute"
                              << "5" << QString() << EditField::Folder;
    QTest::newRow("minute -0.4") << WF << "startMinute"
                                 << "-0.4" << QString() << EditField::Folder;
    QTest::newRow("interval 0") << WF << "interval"
                                << "0" << QString() << EditField::Folder;
    QTest::newRow("interval -5") << WF << "interval"
                                 << "-5" << QString() << EditField::Folder;
    // The size is only checked for being empty; a non-numeric size passes.
    QTest::newRow("size not numeric") << SZ << "size"
                                      << "many" << QString() << EditField::Folder;
    QTest::newRow("days ignored off PK") << WF << "days"
                                         << "x" << QString() << EditField::Folder;
    QTest::newRow("source ignored off TR") << WF << "source"
                                           << "" << QString() << EditField::Folder;
}

void TestRegistrationInput::checks() {
    QFETCH(OperationCode, code);
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, message);
    RegistrationInput in = complete();
    // Maps each data column name to the member it spoils, so one table can empty or corrupt any
    // field of the complete input.
    const QHash<QString, QString*> fields = {{QStringLiteral("source"), &in.source},
                                             {QStringLiteral("folder"), &in.folder},
                                             {QStringLiteral("size"), &in.size},
                                             {QStringLiteral("unit"), &in.unit},
                                             {QStringLiteral("comparison"), &in.comparison},
                                             {QStringLiteral("process"), &in.process},
                                             {QStringLiteral("startMinute"), &in.startMinute},
                                             {QStringLiteral("interval"), &in.interval},
                                             {QStringLiteral("days"), &in.days}};
    *fields.value(field) = value;
    const std::optional<ValidationFailure> failure = checkInput(code, in);
    // A failure must come back exactly when the row expects a message.
    QCOMPARE(failure.has_value(), !message.isEmpty());
    if (failure) {
        QCOMPARE(failure->message, message);
        QTEST(failure->field, "focus");
    }
}

void TestRegistrationInput::transferWildcardsAndDefaultDays() {
    RegistrationInput in = complete();
    // checkInput writes into its argument: on TR it sets keyword and extension to the wildcard
    // before the source check fails.
    in.source.clear();  // fails at the first check, after the wildcards were filled in
    // A value in the optional means a failure, so QVERIFY here asserts that the check failed.
    QVERIFY(checkInput(OperationCode::TR, in));
    QCOMPARE(in.keyword, QStringLiteral("*"));
    QCOMPARE(in.extension, QStringLiteral("*"));
    in = complete();
    in.days.clear();
    in.interval.clear();  // fails before the days check: the days stay empty
    QVERIFY(checkInput(OperationCode::PK, in));
    QVERIFY(in.days.isEmpty());
    in.interval = QStringLiteral("1");
    // With the interval filled the checks pass and the empty days are set to "0".
    QVERIFY(!checkInput(OperationCode::PK, in));
    QCOMPARE(in.days, QStringLiteral("0"));
}

void TestRegistrationInput::depth_data() {
    QTest::addColumn<QString>("depth");
    QTest::addColumn<QString>("message");
    const QString notNumber = QStringLiteral("サブフォルダ階層は数字で入力してください。");
    const QString range = QStringLiteral("サブフォルダ階層は0～128までで入力してください。");
    QTest::newRow("0") << "0" << QString();
    QTest::newRow("128") << "128" << QString();
    // 128.4 passes while 129 fails, so the limit is not applied to the raw fraction either.
    QTest::newRow("128.4") << "128.4" << QString();
    QTest::newRow("129") << "129" << range;
    QTest::newRow("-1") << "-1" << range;
    QTest::newRow("empty") << "" << notNumber;
    QTest::newRow("text") << "deep" << notNumber;
    // Four hundred nines are reported as out of range, not as not a number.
    QTest::newRow("huge") << QString(400, u'9') << range;
}

void TestRegistrationInput::depth() {
    QFETCH(QString, depth);
    QFETCH(QString, message);
    // checkDepth returns a message only on failure; value_or turns a pass into the empty string
    // the passing rows expect.
    QCOMPARE(checkDepth(depth).value_or(QString()), message);
}

void TestRegistrationInput::rowFromInputFormats() {
    RegistrationInput in = complete();
    in.startMinute = QStringLiteral("5");
    in.subfolders = true;
    // The SZ row holds folder, process, minute, interval, subfolders, recycle, size, unit and
    // comparison, in that order.
    const RegistrationRow sz = rowFromInput(OperationCode::SZ, in);
    // The minute 5 is padded to 05, subfolders true shows as する and recycle, never set, as 入れない.
    QCOMPARE(sz.cells, QStringList({QStringLiteral("/data/"), QStringLiteral("する"), QStringLiteral("05"),
                                    QStringLiteral("60"), QStringLiteral("する"), QStringLiteral("入れない"),
                                    QStringLiteral("10"), QStringLiteral("KByte"), QStringLiteral("以上")}));
    // A new row starts with both started and lastRun at "0".
    QCOMPARE(sz.started, QStringLiteral("0"));
    QCOMPARE(sz.lastRun, QStringLiteral("0"));
    in.folder = QStringLiteral("/data/");  // already ends in "/": unchanged
    in.keyword = QStringLiteral("a,b");
    in.extension = QStringLiteral("*");
    // The TR row leads with keyword and extension, then source and destination with slashes, and
    // has no subfolder or recycle cells.
    const RegistrationRow tr = rowFromInput(OperationCode::TR, in);
    QCOMPARE(tr.cells,
             QStringList({QStringLiteral("a,b"), QStringLiteral("*"), QStringLiteral("/src/"), QStringLiteral("/data/"),
                          QStringLiteral("する"), QStringLiteral("05"), QStringLiteral("60")}));
}

void TestRegistrationInput::inputFromRowRoundTrip() {
    RegistrationInput in = complete();
    in.folder = QStringLiteral("/data/");
    in.startMinute = QStringLiteral("07");
    in.recycle = true;
    // Only PK's fields are compared: days survive the round trip as "7", and the zero-padded
    // minute 07 comes back unchanged.
    const RegistrationInput back = inputFromRow(OperationCode::PK, rowFromInput(OperationCode::PK, in));
    QCOMPARE(back.folder, in.folder);
    QCOMPARE(back.startMinute, in.startMinute);
    QCOMPARE(back.days, in.days);
    QVERIFY(back.recycle);
    // subfolders was never set on in, and the round trip keeps it false.
    QVERIFY(!back.subfolders);
}

// No widgets are created, so the runner needs no GUI application.
QTEST_GUILESS_MAIN(TestRegistrationInput)
#include "tst_registration_input.moc"
