// The options dialog's model: rows from the stored lists and back, sorting, apply, and the
// category tree's texts.
#include "settings/SettingsFile.h"
#include "support/RunStates.h"
#include "support/StandInTranslator.h"
#include "support/TempTree.h"
#include "ui/options/CategoryNodes.h"
#include "ui/options/NumericText.h"
#include "ui/options/RegistrationInput.h"
#include "ui/options/RegistrationPage.h"
#include "ui/options/RegistrationRows.h"
#include "ui/options/WorkingCopy.h"

#include <QTest>

using namespace kolvex;

class TestOptionsModel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void rowsShowStoredValues();
    void rowsOfDamagedLists_data();
    void rowsOfDamagedLists();
    void storeRowsRebuildsEveryList();
    void storeRowsOfNoRowsEmptiesLists();
    void englishRowsStoreTheSameValues();
    void sortingMovesHiddenCellsAndSelection();
    void sortMarkers();
    void applyWritesKeysInOrder();
    void formatMinute_data();
    void formatMinute();
    void treeHasTwentyNodesMatchedByOrder();
    void descriptionText();
};

// rowsFromSettings splits each tab-separated list and makes one row per path; a PRO of "0" shows
// as する, a SUB of "1" as する, an empty entry as しない, and times are padded, so 5 shows as "05".
void TestOptionsModel::rowsShowStoredValues() {
    OperationSettings wf;
    wf.PATH = QStringLiteral("/a/\t/b/\t/c/");
    wf.PRO = QStringLiteral("0\t1\t");
    wf.PRO += QString();  // third element empty: inactive
    wf.TIME = QStringLiteral("5\t30\t59");
    wf.INT = QStringLiteral("60\t0\t5");
    wf.SUB = QStringLiteral("1\t0\t");
    wf.TRANS = QString();  // empty list: nothing to the trash
    // Row 0 has a started flag of "1", and the last-run list has an empty middle entry, which
    // reads as 0.
    test::setRunStates(OperationCode::WF, wf, QStringLiteral("1"), QStringLiteral("100\t\t300"));
    const LoadedRows loaded = rowsFromSettings(OperationCode::WF, wf);
    QVERIFY(loaded.complete);
    QCOMPARE(loaded.rows.size(), 3);
    QCOMPARE(loaded.rows[0].cells,
             QStringList({QStringLiteral("/a/"), QStringLiteral("する"), QStringLiteral("05"), QStringLiteral("60"),
                          QStringLiteral("する"), QStringLiteral("入れない")}));
    QCOMPARE(loaded.rows[2].cells,
             QStringList({QStringLiteral("/c/"), QStringLiteral("しない"), QStringLiteral("59"), QStringLiteral("5"),
                          QStringLiteral("しない"), QStringLiteral("入れない")}));
    QCOMPARE(loaded.rows[0].run.phase, RunState::Phase::Queued);
    QCOMPARE(loaded.rows[1].run.phase, RunState::Phase::Waiting);  // an unknown run state waits
    QCOMPARE(loaded.rows[1].run.lastRun, 0);
    QCOMPARE(loaded.rows[2].run.lastRun, 300);

    // TR cells run key, type, source, destination, 処理, time, interval, which is not the order of
    // the stored lists; lists of one entry give one row.
    OperationSettings tr;
    tr.MTPATH = QStringLiteral("/src/");
    tr.SKPATH = QStringLiteral("/dst/");
    tr.PRO = QStringLiteral("0");
    tr.TIME = QStringLiteral("7");
    tr.INT = QStringLiteral("10");
    tr.KEY = QStringLiteral("a-b");
    tr.TYPE = QStringLiteral("txt");
    const LoadedRows transfer = rowsFromSettings(OperationCode::TR, tr);
    QCOMPARE(transfer.rows.size(), 1);
    QCOMPARE(transfer.rows[0].cells, QStringList({QStringLiteral("a-b"), QStringLiteral("txt"), QStringLiteral("/src/"),
                                                  QStringLiteral("/dst/"), QStringLiteral("する"), QStringLiteral("07"),
                                                  QStringLiteral("10")}));
}

// For SZ, a times list shorter than the paths gives only as many rows as it has and marks the load
// incomplete, while an empty sizes list gives no rows at all; the "whole" row shows that the unit
// "bogus" alone still loads completely.
void TestOptionsModel::rowsOfDamagedLists_data() {
    QTest::addColumn<QString>("times");
    QTest::addColumn<QString>("sizes");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("complete");
    QTest::newRow("whole") << QStringLiteral("1\t2\t3") << QStringLiteral("1\t2\t3") << 3 << true;
    QTest::newRow("times short") << QStringLiteral("1\t2") << QStringLiteral("1\t2\t3") << 2 << false;
    QTest::newRow("sizes missing") << QStringLiteral("1\t2\t3") << QString() << 0 << false;
}

void TestOptionsModel::rowsOfDamagedLists() {
    QFETCH(QString, times);
    QFETCH(QString, sizes);
    OperationSettings sz;
    sz.PATH = QStringLiteral("/a/\t/b/\t/c/");
    sz.PRO = sz.INT = sz.SUB = QStringLiteral("0\t0\t0");
    sz.TIME = times;
    sz.SIZE = sizes;
    sz.UNI = QStringLiteral("Byte\tKByte\tbogus");
    sz.JUB = QStringLiteral("以上\t同一\t以下");
    const LoadedRows loaded = rowsFromSettings(OperationCode::SZ, sz);
    QTEST(static_cast<int>(loaded.rows.size()), "rows");
    QTEST(loaded.complete, "complete");
}

// storeRows joins each column back with tabs: 処理 する becomes "0", ticked subfolder and trash cells
// become "1", times stay padded as "05", and the run states fill the started and last-run lists,
// Queued as "1" and Waiting as "0".
void TestOptionsModel::storeRowsRebuildsEveryList() {
    const QList<RegistrationRow> rows = {
        {{QStringLiteral("/a/"), QStringLiteral("する"), QStringLiteral("05"), QStringLiteral("60"),
          QStringLiteral("しない"), QStringLiteral("入れる"), QStringLiteral("30")},
         {RunState::Phase::Queued, 100}},
        {{QStringLiteral("/b/"), QStringLiteral("しない"), QStringLiteral("10"), QStringLiteral("0"),
          QStringLiteral("する"), QStringLiteral("入れない"), QStringLiteral("0")},
         {RunState::Phase::Waiting, 0}},
    };
    OperationSettings pk;
    storeRows(OperationCode::PK, rows, pk);
    QCOMPARE(pk.PATH, QStringLiteral("/a/\t/b/"));
    QCOMPARE(pk.PRO, QStringLiteral("0\t1"));
    QCOMPARE(pk.TIME, QStringLiteral("05\t10"));
    QCOMPARE(pk.INT, QStringLiteral("60\t0"));
    QCOMPARE(pk.SUB, QStringLiteral("0\t1"));
    QCOMPARE(pk.TRANS, QStringLiteral("1\t0"));
    QCOMPARE(pk.DATE, QStringLiteral("30\t0"));
    QCOMPARE(test::startedList(pk), QStringLiteral("1\t0"));
    QCOMPARE(test::lastRunList(pk), QStringLiteral("100\t0"));
    QCOMPARE(pk.registrations.size(), 2);
    // Days stays text, while the interval is parsed to a qint64.
    QCOMPARE(pk.registrations[1].days, Element<QString>(QStringLiteral("0")));
    QCOMPARE(pk.registrations[0].active, Element<bool>(true));  // 処理 する is stored "0"
    QCOMPARE(pk.registrations[0].toTrash, Element<bool>(true));
    QCOMPARE(pk.registrations[1].subfolders, Element<bool>(true));
    QCOMPARE(pk.registrations[1].interval, Element<qint64>(0));
    // And back again: the same rows.
    QCOMPARE(rowsFromSettings(OperationCode::PK, pk).rows, rows);
}

// Shown in English, the lists show English and store exactly what the Japanese lists store.
void TestOptionsModel::englishRowsStoreTheSameValues() {
    OperationSettings sz;
    sz.PATH = QStringLiteral("/a/\t/b/");
    sz.PRO = QStringLiteral("0\t1");
    sz.TIME = QStringLiteral("5\t10");
    sz.INT = QStringLiteral("60\t0");
    sz.SUB = QStringLiteral("1\t0");
    sz.TRANS = QStringLiteral("0\t1");
    sz.SIZE = QStringLiteral("1\t2");
    sz.UNI = QStringLiteral("KByte\tMByte");
    sz.JUB = QStringLiteral("以上\t以下");
    // While english exists, the rows below come out in English, as the asserts of Yes, No and "or
    // larger" show.
    const test::StandInTranslator english(test::englishListValues());
    const QList<RegistrationRow> rows = rowsFromSettings(OperationCode::SZ, sz).rows;
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0].cells, QStringList({QStringLiteral("/a/"), QStringLiteral("Yes"), QStringLiteral("05"),
                                         QStringLiteral("60"), QStringLiteral("Yes"), QStringLiteral("No"),
                                         QStringLiteral("1"), QStringLiteral("KByte"), QStringLiteral("or larger")}));
    QCOMPARE(comparisonEntries(),
             QStringList({QStringLiteral("or larger"), QStringLiteral("exactly"), QStringLiteral("or smaller")}));
    // rows[1] has TRANS "1", so its recycle cell holds the ticked English text, and cellFlag reads
    // it back as true.
    QCOMPARE(cellFlag(Column::Recycle, rows[1].cells[5]), true);
    QCOMPARE(flagCell(Column::Subfolder, false), QStringLiteral("No"));
    QCOMPARE(cellFlag(Column::Subfolder, QString()), false);  // only the ticked text reads as ticked
    // The edit pane reads the flags from English cells and writes them back alike.
    const RegistrationInput input = inputFromRow(OperationCode::SZ, rows[0]);
    QVERIFY(input.subfolders && !input.recycle);
    // mid(4, 2) takes the subfolder and recycle cells, which must survive the trip through the
    // edit pane's input unchanged.
    QCOMPARE(rowFromInput(OperationCode::SZ, input).cells.mid(4, 2), rows[0].cells.mid(4, 2));
    OperationSettings stored;
    storeRows(OperationCode::SZ, rows, stored);
    // Each of the five lists that hold translated texts or flags must be stored exactly as in the
    // Japanese original, for example JUB as 以上 although it is shown as "or larger".
    for (QString OperationSettings::*list :
         {&OperationSettings::PRO, &OperationSettings::SUB, &OperationSettings::TRANS, &OperationSettings::JUB,
          &OperationSettings::UNI})
        QCOMPARE(stored.*list, sz.*list);
}

// Storing no rows over a filled TR registration must empty every one of its lists and its
// registrations.
void TestOptionsModel::storeRowsOfNoRowsEmptiesLists() {
    OperationSettings tr;
    tr.MTPATH = tr.SKPATH = tr.PRO = tr.TIME = tr.INT = tr.KEY = tr.TYPE = QStringLiteral("x");
    test::setRunStates(OperationCode::TR, tr, QStringLiteral("1"), QStringLiteral("100"));
    storeRows(OperationCode::TR, {}, tr);
    for (const QString& list : {tr.MTPATH, tr.SKPATH, tr.PRO, tr.TIME, tr.INT, tr.KEY, tr.TYPE})
        QVERIFY(list.isEmpty());
    QVERIFY(tr.registrations.isEmpty());
}

// Hidden run states travel with their rows: sizes 9, 10 and 100 have lastRun 100, 200 and 300, and
// sorting by text gives "10" < "100" < "9".
void TestOptionsModel::sortingMovesHiddenCellsAndSelection() {
    auto row = [](const QString& size, int lastRun) {
        return RegistrationRow{{u'/' + size + u'/', QStringLiteral("する"), QStringLiteral("00"), QStringLiteral("1"),
                                QStringLiteral("しない"), QStringLiteral("入れない"), size, QStringLiteral("Byte"),
                                QStringLiteral("以上")},
                               {RunState::Phase::Queued, lastRun}};
    };
    RegistrationPage page(OperationCode::SZ, {row(QStringLiteral("9"), 100), row(QStringLiteral("10"), 200),
                                              row(QStringLiteral("100"), 300)});
    page.select(0);  // the "9" registration
    page.sortBy(6);  // サイズ, compared as text
    QStringList order;
    for (const RegistrationRow& r : page.rows()) order.append(r.cells[6] + u':' + QString::number(r.run.lastRun));
    QCOMPARE(order, QStringList({QStringLiteral("10:200"), QStringLiteral("100:300"), QStringLiteral("9:100")}));
    // The selection follows the "9" registration from index 0 to index 2.
    QCOMPARE(page.selected(), std::optional<int>(2));
    // The same column again reverses the order, so "9" is first and the selection is back at 0.
    page.sortBy(6);
    QCOMPARE(page.rows().first().cells[6], QStringLiteral("9"));
    QCOMPARE(page.selected(), std::optional<int>(0));
}

// Sorting the same column again toggles its marker between △ and ▽, starting at △; sorting another
// column removes the old marker, and the new column starts at △.
void TestOptionsModel::sortMarkers() {
    RegistrationPage page(OperationCode::WF, {});
    page.sortBy(1);
    QCOMPARE(page.headers()[1], QStringLiteral("処理 △"));
    page.sortBy(1);
    QCOMPARE(page.headers()[1], QStringLiteral("処理 ▽"));
    page.sortBy(1);
    QCOMPARE(page.headers()[1], QStringLiteral("処理 △"));
    page.sortBy(3);
    QCOMPARE(page.headers()[1], QStringLiteral("処理"));
    QCOMPARE(page.headers()[3], QStringLiteral("実行間隔 △"));
    page.sortBy(42);  // no such column: nothing happens
    QCOMPARE(page.headers()[3], QStringLiteral("実行間隔 △"));
}

// The ini starts with only its section header; applyTo copies the working copy into settings and
// writes the keys in a fixed order: TR first, then WF, with SZ's block followed by CM_PATH.
void TestOptionsModel::applyWritesKeysInOrder() {
    test::TempTree tree;
    tree.file(QStringLiteral("Kolvex.ini"), "[Kolvex]\r\n");
    IniFile ini;
    ini.setFileName(tree.path(QStringLiteral("Kolvex.ini")));
    ini.setSection(settingsSection());
    Settings settings;
    WorkingCopy working(settings);
    working[OperationCode::SZ].PATH = QStringLiteral("/s/");
    // The run state reaches settings, as checked below, but the key count shows that no run-state
    // key is written to the ini.
    test::setRunStates(OperationCode::SZ, working[OperationCode::SZ], QStringLiteral("0"), QString());
    working[OperationCode::TR].KEY = QStringLiteral("*");
    working.applyTo(settings, ini);
    QCOMPARE(settings[OperationCode::SZ].PATH, QStringLiteral("/s/"));
    QCOMPARE(test::startedList(settings[OperationCode::SZ]), QStringLiteral("0"));
    QCOMPARE(ini.value(QStringLiteral("TR_KEY"), {}), QStringLiteral("*"));
    QStringList lines;
    ini.sectionEntries(lines);
    QStringList keys;
    for (const QString& line : lines) keys.append(line.section(u'=', 0, 0));
    const QStringList expected = {QStringLiteral("TR_MTPATH"), QStringLiteral("TR_SKPATH"), QStringLiteral("TR_PRO"),
                                  QStringLiteral("TR_TIME"),   QStringLiteral("TR_INT"),    QStringLiteral("TR_KEY"),
                                  QStringLiteral("TR_TYPE"),   QStringLiteral("WF_PATH"),   QStringLiteral("WF_PRO"),
                                  QStringLiteral("WF_TIME"),   QStringLiteral("WF_INT"),    QStringLiteral("WF_SUB"),
                                  QStringLiteral("WF_TRANS")};
    QCOMPARE(keys.mid(0, expected.size()), expected);
    const QStringList sz = {QStringLiteral("SZ_PATH"), QStringLiteral("SZ_PRO"),  QStringLiteral("SZ_TIME"),
                            QStringLiteral("SZ_INT"),  QStringLiteral("SZ_SIZE"), QStringLiteral("SZ_UNI"),
                            QStringLiteral("SZ_JUB"),  QStringLiteral("SZ_SUB"),  QStringLiteral("SZ_TRANS"),
                            QStringLiteral("CM_PATH")};
    QCOMPARE(keys.mid(keys.indexOf(QStringLiteral("SZ_PATH")), sz.size()), sz);
    QCOMPARE(keys.size(), 59 + 4);  // every registration key, no run state; then the 全般 page's keys
    // Index 58 is the 59th key, PK_DATE, followed by the four SYS keys.
    QCOMPARE(keys.mid(58),
             (QStringList{QStringLiteral("PK_DATE"), QStringLiteral("SYS_SYSTEM"), QStringLiteral("SYS_STARTUP"),
                          QStringLiteral("SYS_TIMER"), QStringLiteral("SYS_SUB")}));
    QVERIFY(!keys.contains(QStringLiteral("LOG")));
}

// A number is padded to two digits, and a fraction is dropped: 5.4 gives "05" and +7 gives "07";
// text that is not a number, a value too large to parse, and empty text come back unchanged.
void TestOptionsModel::formatMinute_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("one digit") << QStringLiteral("5") << QStringLiteral("05");
    QTest::newRow("two digits") << QStringLiteral("30") << QStringLiteral("30");
    QTest::newRow("fraction") << QStringLiteral("5.4") << QStringLiteral("05");
    QTest::newRow("sign") << QStringLiteral("+7") << QStringLiteral("07");
    QTest::newRow("not a number") << QStringLiteral("ab") << QStringLiteral("ab");
    QTest::newRow("huge") << QStringLiteral("99999999999999999999") << QStringLiteral("99999999999999999999");
    QTest::newRow("empty") << QString() << QString();
}

void TestOptionsModel::formatMinute() {
    QFETCH(QString, text);
    QTEST(kolvex::formatMinute(text), "shown");
}

// The nodes are held in creation order, so order n sits at index n − 1 and categoryNode(n) returns
// its address, or nullptr past 20; index 17 is order 18, the kTR used by the fit test.
void TestOptionsModel::treeHasTwentyNodesMatchedByOrder() {
    const QList<CategoryNode>& nodes = categoryNodes();
    QCOMPARE(nodes.size(), 20);
    int registrationNodes = 0;
    for (int i = 0; i < nodes.size(); ++i) {
        QCOMPARE(nodes[i].order, i + 1);
        QCOMPARE(categoryNode(i + 1), &nodes[i]);
        registrationNodes += nodes[i].kind == NodeKind::Registrations ? 1 : 0;
    }
    QCOMPARE(registrationNodes, 9);
    QCOMPARE(nodes[17].key, QStringLiteral("f"));
    QCOMPARE(nodes[17].code, std::optional(OperationCode::TR));
    QCOMPARE(nodes[14].text, QStringLiteral("指定サイズファイル削除"));
    QCOMPARE(nodes[14].parentOrder, 0);
    QCOMPARE(categoryNode(21), nullptr);
}

// The descriptions are framed by CR LF pairs and indented with ideographic spaces; orders 1 and 4
// have none, and order 17 has exactly five blank-line breaks.
void TestOptionsModel::descriptionText() {
    QCOMPARE(categoryDescription(2), QStringLiteral("\r\n\u3000\u3000ファイル管理\r\n\r\n\u3000\u3000\u3000さまざまな方"
                                                    "法で不必要なファイルを削除することができます。"));
    const QString transfer = categoryDescription(17);
    QVERIFY(
        transfer.startsWith(QStringLiteral("\r\n\u3000\u3000ファイル転送\r\n\r\n\u3000\u3000\u3000あるフォルダから")));
    QVERIFY(transfer.contains(
        QStringLiteral("\u3000\u3000\u3000キーワードを\"-\"でつなぐことでAnd条件、キーワードの先頭に\"!"
                       "\"を付けることでNot条件となります。")));
    QVERIFY(transfer.endsWith(QStringLiteral("拡張子にはAnd条件は指定できません。")));
    QCOMPARE(transfer.count(QStringLiteral("\r\n\r\n")), 5);
    QVERIFY(categoryDescription(15).startsWith(QStringLiteral("\r\n\u3000\u3000指定サイズ削除\r\n")));
    QVERIFY(categoryDescription(1).isEmpty());
    QVERIFY(categoryDescription(4).isEmpty());
}

QTEST_GUILESS_MAIN(TestOptionsModel)
#include "tst_options_model.moc"
