// Shows the main window while a bulk deletion runs, its status bar telling the folder, the files
// deleted so far and the time since the start, and saves it as a PNG (scripts/screenshot-preview
// runs it under Xvfb).
#include "schedule/ScheduleEngine.h"
#include "support/ContextFixture.h"
#include "ui/main/MainWindow.h"

#include <QApplication>
#include <QTest>

#include <atomic>
#include <chrono>
#include <thread>

using namespace kolvex;
using namespace kolvex::test;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString output = app.arguments().value(1, QStringLiteral("status-progress.png"));
    ContextFixture f;
    std::atomic<bool> release = false;
    // A run that has deleted 1,234 files and goes on until the picture is taken.
    ScheduleEngine engine(f.context, [&release](const OperationContext& c, OperationCode, const OperationArguments&) {
        c.progress->store(1234);
        while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return true;
    });
    MainWindow window(f.context, engine);
    window.setEndHandler([] {});
    engine.resultLog().prependRow({QStringLiteral("2026/12/01 09:00:02"), QStringLiteral("重複ファイル削除"),
                                   QStringLiteral("2件のファイルを削除しました。"), QStringLiteral("フォルダ：写真"),
                                   QStringLiteral("/home/user/写真/")});
    engine.resultLog().prependRow({QStringLiteral("2026/12/01 09:30:00"), QStringLiteral("空フォルダ削除"),
                                   QStringLiteral("3件のフォルダを削除しました。"),
                                   QStringLiteral("フォルダ：ダウンロード"),
                                   QStringLiteral("/home/user/ダウンロード/")});
    QList<QueueEntry> entries;
    for (const QString& folder :
         {QStringLiteral("/home/user/キャッシュ/"), QStringLiteral("/home/user/キャッシュ/thumbnails/"),
          QStringLiteral("/home/user/キャッシュ/fontconfig/")})
        entries.append(
            {f.clock.now(), OperationCode::PK, BulkArguments{folder, QStringLiteral("0"), QStringLiteral("30")}});
    engine.queue().append(entries);
    window.resize(760, 420);
    window.show();
    engine.scheduler().Timer1_Timer();  // the free space
    engine.dispatcherTick();
    f.clock.advanceSecs(42);
    const bool shown =
        QTest::qWaitFor([&] { return engine.dispatcher().statusText().contains(QStringLiteral("0:42")); }, 5000);
    QApplication::processEvents();
    const bool saved = shown && window.grab().save(output);
    release = true;
    engine.shutdown();
    return saved ? 0 : 1;
}
