// What 反映 asks before registrations delete for good, and the preview window's table.
#include "support/StandInTranslator.h"
#include "ui/options/PermanentDeletions.h"
#include "ui/options/PreviewItemsModel.h"

#include <QAbstractItemModelTester>
#include <QItemSelectionModel>
#include <QTest>

using namespace kolvex;

namespace {

// One WF registration: folder, process flag, minute, interval, subfolder flag, recycle flag.
OperationSettings wf(const QString& folder, const QString& pro, const QString& time, const QString& trans) {
    // Interval and subfolder flag are fixed at "60" and "0", so the cases below differ only in
    // folder, process flag, minute and recycle flag.
    OperationSettings record;
    record.PATH = folder;
    record.PRO = pro;
    record.TIME = time;
    record.INT = QStringLiteral("60");
    record.SUB = QStringLiteral("0");
    record.TRANS = trans;
    return record;
}

// Every item made here shares process name, Delete action and reason text and has no destination,
// so rows differ only by path, size and modified time.
ActedItem item(const QString& path, qint64 bytes, qint64 modified) {
    return {QStringLiteral("一括削除"),
            ActedItem::Action::Delete,
            path,
            false,
            bytes,
            modified,
            QStringLiteral("理由"),
            QString()};
}

}  // namespace

class TestPreviewModel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void whichRegistrationsAreAsked_data();
    void whichRegistrationsAreAsked();
    // The same in English: the question goes by the stored values, not by shown text.
    void whichRegistrationsAreAskedInEnglish_data() { whichRegistrationsAreAsked_data(); }
    void whichRegistrationsAreAskedInEnglish() {
        const test::StandInTranslator english(test::englishListValues());
        whichRegistrationsAreAsked();
    }
    void questionTexts_data();
    void questionTexts();
    void tableSortsAndKeepsOrderAsItemsArrive();
    void copiesRowsAsText();
};

void TestPreviewModel::whichRegistrationsAreAsked_data() {
    QTest::addColumn<OperationCode>("code");
    QTest::addColumn<QString>("before");  // PATH|PRO|TIME|TRANS, or empty for none
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("asked");
    // An active registration that deletes for good: the rows "inactive" (process flag 1) and "to
    // the trash" (recycle flag 1) are the ones not asked, so flag 0 in both places is what
    // triggers the question.
    const QString plain = QStringLiteral("/d/|0|05|0");
    QTest::newRow("added") << OperationCode::WF << QString() << plain << true;
    QTest::newRow("added to common folders") << OperationCode::CM << QString() << plain << true;
    QTest::newRow("folder changed") << OperationCode::FF << plain << QStringLiteral("/e/|0|05|0") << true;
    QTest::newRow("trash switched off") << OperationCode::EX << QStringLiteral("/d/|0|05|1") << plain << true;
    QTest::newRow("switched on") << OperationCode::BL << QStringLiteral("/d/|1|05|0") << plain << true;
    QTest::newRow("unchanged") << OperationCode::WF << plain << plain << false;
    // Only folder, process flag and recycle flag count: a new minute on a registration that
    // already deleted for good raises no question.
    QTest::newRow("only its minute changed") << OperationCode::EM << plain << QStringLiteral("/d/|0|30|0") << false;
    QTest::newRow("to the trash") << OperationCode::WF << QString() << QStringLiteral("/d/|0|05|1") << false;
    QTest::newRow("inactive") << OperationCode::WF << QString() << QStringLiteral("/d/|1|05|0") << false;
}

void TestPreviewModel::whichRegistrationsAreAsked() {
    QFETCH(OperationCode, code);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(bool, asked);
    const auto record = [](const QString& text) {
        const QStringList f = text.split(u'|');
        // wf is called only for non-empty text; an empty string splits into one element, so f[1]
        // would be out of range, and empty stands for no registration at all.
        return text.isEmpty() ? OperationSettings{} : wf(f[0], f[1], f[2], f[3]);
    };
    Settings applied;
    applied[code] = record(before);
    // The working copy starts from the applied settings, so only the one code under test can
    // differ between the two.
    WorkingCopy working(applied);
    working[code] = record(after);
    const QList<PermanentDeletion> found = newPermanentDeletions(applied, working);
    QCOMPARE(found.size(), asked ? 1 : 0);
    if (asked) {
        QCOMPARE(found.first().code, code);
        // The question names the folder the registration has after the edit, e.g. /e/ in "folder
        // changed", not the one it had before.
        QCOMPARE(found.first().folder, after.section(u'|', 0, 0));
    }
}

void TestPreviewModel::questionTexts_data() {
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QList<qint64>>("previewed");  // items per folder, -1 for none; 1 MiB each
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("offersPreview");
    // 3 items at 1 MiB each give 3,145,728 bytes, shown as 3.0 MB.
    QTest::newRow("previewed")
        << QStringList{QStringLiteral("/d/")} << QList<qint64>{3}
        << QStringLiteral("重複ファイル削除　/d/\nこのフォルダから 3件 (3.0 MB) が完全に削除されます。反映しますか?")
        << false;
    QTest::newRow("not previewed")
        << QStringList{QStringLiteral("/d/")} << QList<qint64>{-1}
        << QStringLiteral(
               "重複ファイル削除　/d/\nゴミ箱に移動しない登録は、次の実行からファイルを完全に削除します。"
               "試行で確かめずに反映しますか?\n（［いいえ］を選ぶと、反映せずに試行します。）")
        << true;
    // With two folders each gets its own count line and the last line sums them: 1 + 2 = 3 items,
    // 3.0 MB.
    QTest::newRow("two previewed") << QStringList{QStringLiteral("/d/"), QStringLiteral("/e/")} << QList<qint64>{1, 2}
                                   << QStringLiteral(
                                          "重複ファイル削除　/d/: 1件 (1.0 MB)\n重複ファイル削除　/e/: 2件 (2.0 MB)\n"
                                          "これらのフォルダから 3件 (3.0 MB) が完全に削除されます。反映しますか?")
                                   << false;
    // A single unpreviewed folder turns the whole text into the offer to preview, while the
    // previewed folder still shows its count.
    QTest::newRow("one of two previewed")
        << QStringList{QStringLiteral("/d/"), QStringLiteral("/e/")} << QList<qint64>{1, -1}
        << QStringLiteral(
               "重複ファイル削除　/d/: 1件 (1.0 MB)\n重複ファイル削除　/e/\n"
               "ゴミ箱に移動しない登録は、次の実行からファイルを完全に削除します。"
               "試行で確かめずに反映しますか?\n（［いいえ］を選ぶと、反映せずに試行します。）")
        << true;
}

void TestPreviewModel::questionTexts() {
    QFETCH(QStringList, folders);
    QFETCH(QList<qint64>, previewed);
    QFETCH(QString, text);
    QFETCH(bool, offersPreview);
    QList<PermanentDeletion> deletions;
    for (const QString& folder : folders) deletions.append({OperationCode::WF, {}, folder});
    const ApplyQuestion question =
        applyQuestion(deletions, [&](const PermanentDeletion& d) -> std::optional<PreviewTotals> {
            // Looks up the count by the folder's position in the list; -1 yields no totals,
            // meaning not previewed, and e.g. 2 yields 2 items of 2,097,152 bytes.
            const qint64 items = previewed.at(folders.indexOf(d.folder));
            return items < 0 ? std::nullopt : std::optional<PreviewTotals>({items, items * 1024 * 1024});
        });
    QCOMPARE(question.text, text);
    QCOMPARE(question.offersPreview, offersPreview);
}

// Sorted by a column, the table keeps that order as further items arrive; a selected item stays
// selected wherever it moves.
void TestPreviewModel::tableSortsAndKeepsOrderAsItemsArrive() {
    PreviewItemsModel model;
    // The tester checks every signal and index the model emits during the appends, selection and
    // sort, failing the test through QtTest.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.append({item(QStringLiteral("/d/b"), 20, 2), item(QStringLiteral("/d/a"), 300, 1)});
    QCOMPARE(model.text(0, PreviewItemsModel::PathColumn), QStringLiteral("/d/b"));  // as they arrived
    QItemSelectionModel selection(&model);
    // Selects /d/a, row 1 before sorting, to follow it through the sort and the later append.
    selection.select(model.index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    model.sort(PreviewItemsModel::SizeColumn, Qt::DescendingOrder);
    // The new rows go into their sorted places rather than at the end: 4000, 300, 100, 20 gives e,
    // a, c, b.
    model.append({item(QStringLiteral("/d/c"), 100, 3), item(QStringLiteral("/d/e"), 4000, 3)});
    QStringList paths;
    for (int row = 0; row < model.rowCount(); ++row) paths.append(model.text(row, PreviewItemsModel::PathColumn));
    QCOMPARE(paths, (QStringList{QStringLiteral("/d/e"), QStringLiteral("/d/a"), QStringLiteral("/d/c"),
                                 QStringLiteral("/d/b")}));
    QCOMPARE(selection.selectedRows().size(), 1);
    // /d/a was row 0 after the sort and became row 1 once /d/e went above it; the selection moved
    // with it.
    QCOMPARE(model.text(selection.selectedRows().first().row(), PreviewItemsModel::PathColumn), QStringLiteral("/d/a"));
    // The table shows sizes with a thousands separator, whereas copyText below writes the raw
    // number 1234.
    QCOMPARE(model.text(0, PreviewItemsModel::SizeColumn), QStringLiteral("4,000"));
}

void TestPreviewModel::copiesRowsAsText() {
    PreviewItemsModel model;
    model.append({item(QStringLiteral("/d/a"), 1234, 0),
                  {QStringLiteral("ファイル転送"), ActedItem::Action::Transfer, QStringLiteral("/s/x"), true, 5, 0,
                   QStringLiteral("キーワード x、拡張子 フォルダ"), QStringLiteral("/t/x")}});
    // Rows come out in the order given, row 1 first, after a header line; cells are tab-separated,
    // each line ends in a newline, modified time 0 leaves its cell empty and the delete row ends
    // in an empty destination cell.
    QCOMPARE(model.copyText({1, 0}),
             QStringLiteral("処理名\t操作\tパス\tサイズ\t更新日時\t理由\t転送先\n"
                            "ファイル転送\t転送\t/s/x\t5\t\tキーワード x、拡張子 フォルダ\t/t/x\n"
                            "一括削除\t削除\t/d/a\t1234\t\t理由\t\n"));
}

QTEST_MAIN(TestPreviewModel)
#include "tst_preview_model.moc"
