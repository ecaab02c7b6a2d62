/*
 * Tests RunNotices, which collects per-run lines against the injected clock and hands them out
 * through take. add records an operation name and a message. take(false) returns everything
 * waiting, joined as "name: message" lines, or nothing when nothing waits or a message went out
 * within the last minute. take(true), meaning another run follows, holds the lines back until a
 * minute has passed. A long message is cut to five lines plus a closing line counting the rest.
 * clear drops whatever waits.
 */
#include "schedule/RunNotices.h"
#include "support/FakeClock.h"

#include <QTest>

using namespace kolvex;
using namespace kolvex::test;

// When the tray icon tells what runs did while the window was away.
class RunNoticesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void runsFinishingTogetherMakeOneMessage() {
        FakeClock clock;
        RunNotices notices(clock);
        QCOMPARE(notices.take(false), std::nullopt);
        notices.add(QStringLiteral("重複ファイル削除"), QStringLiteral("3件のファイルを削除しました。"));
        // Right after an add, take(true) returns nothing; the line waits and joins the next one.
        QCOMPARE(notices.take(true), std::nullopt);  // the next run of the queue follows
        clock.advanceSecs(2);
        notices.add(QStringLiteral("空フォルダ削除"), QStringLiteral("1件のフォルダを削除しました。"));
        // Lines come out in the order they were added, joined by a newline, and taking empties the
        // store.
        QCOMPARE(notices.take(false), QStringLiteral("重複ファイル削除: 3件のファイルを削除しました。\n"
                                                     "空フォルダ削除: 1件のフォルダを削除しました。"));
        QCOMPARE(notices.take(false), std::nullopt);
    }

    void atMostOneAMinute() {
        FakeClock clock;
        RunNotices notices(clock);
        notices.add(QStringLiteral("一括削除"), QStringLiteral("5件のファイルを削除しました。"));
        QVERIFY(notices.take(false));
        clock.advanceSecs(10);
        notices.add(QStringLiteral("一括削除"), QStringLiteral("2件のファイルを削除しました。"));
        clock.advanceSecs(49);
        // The first message went out at 0 s; 10 + 49 = 59 s is still inside the minute, so the
        // later line is held. At 60 s it comes.
        QCOMPARE(notices.take(false), std::nullopt);
        clock.advanceSecs(1);
        QCOMPARE(notices.take(false), QStringLiteral("一括削除: 2件のファイルを削除しました。"));
    }

    // A queue that never empties holds a message back a minute at most; a long one is cut short.
    void busyQueueWaitsAMinuteAtMost() {
        FakeClock clock;
        RunNotices notices(clock);
        for (int i = 1; i <= 7; ++i)
            notices.add(QStringLiteral("一括削除"), QStringLiteral("%1件のファイルを削除しました。").arg(i));
        clock.advanceSecs(59);
        // Seven lines wait. At 59 s take(true) still holds them; at 60 s it releases them.
        QCOMPARE(notices.take(true), std::nullopt);
        clock.advanceSecs(1);
        const std::optional<QString> message = notices.take(true);
        QVERIFY(message);
        // Five of the seven lines are kept, and a sixth line counts the two left out.
        QCOMPARE(message->split(u'\n').size(), 6);
        QVERIFY(message->endsWith(QStringLiteral("\nほか2件の処理")));
    }

    void windowShownDropsWhatWaits() {
        FakeClock clock;
        RunNotices notices(clock);
        notices.add(QStringLiteral("一括削除"), QStringLiteral("5件のファイルを削除しました。"));
        // clear empties the waiting lines, so the next take finds nothing.
        notices.clear();
        QCOMPARE(notices.take(false), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(RunNoticesTest)
#include "tst_runnotices.moc"
