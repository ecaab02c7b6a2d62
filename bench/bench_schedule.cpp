// Speed of the queue and of the result log: queuing a registration with 10,000 subfolders, and a
// run that deletes 10,000 files and reports one detail row for each, with automatic saving by
// date off and on.
#include "schedule/ScheduleEngine.h"
#include "support/ContextFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTextStream>

using namespace kolvex;
using namespace kolvex::test;

namespace {

// One stream for stdout, written by both benchmarks and by main.
QTextStream out(stdout);

// Builds folders / 100 groups of 100 subfolders each, so 10,000 gives root/0/0 through root/99/99;
// a count that is not a multiple of 100 loses its remainder.
void benchQueuing(int folders) {
    ContextFixture f;
    const int perLevel = 100;
    for (int i = 0; i < folders / perLevel; ++i)
        for (int j = 0; j < perLevel; ++j) f.tree.folder(QStringLiteral("root/%1/%2").arg(i).arg(j));
    Registration registration;
    registration.folder = f.tree.path(QStringLiteral("root/"));
    registration.subfolders = true;
    registration.active = true;
    registration.toTrash = false;
    QueueModel queue;
    Queuer queuer(queue, f.context);
    // The timer starts after the tree is built, so only the queuing itself is measured.
    QElapsedTimer timer;
    timer.start();
    queuer.queueRegistration(OperationCode::EM, registration);
    out << "queuing " << queue.size() << " entries: " << timer.elapsed() << " ms\n";
}

// Returns the run's milliseconds, from the first dispatcher tick to runEnded.
qint64 benchRun(int detailRows, bool autoSave) {
    ContextFixture f;
    f.settings.system.saveHistoryByDate = autoSave;
    for (int i = 0; i < detailRows; ++i) f.tree.file(QStringLiteral("data/file%1.tmp").arg(i));
    // Works like a bulk deletion: deletes every file of the folder and reports each one.
    ScheduleEngine engine(
        f.context, [](const OperationContext& c, OperationCode code, const OperationArguments& arguments) {
            const QString name = operationName(code);
            const QString& folder = targetFolder(arguments);
            int count = 0;
            // The folder is opened once for all deletions; if opening fails, every file is skipped
            // and the count stays 0.
            const std::unique_ptr<OpenFolder> open = c.fileSystem.openFolder(folder);
            for (const DirEntry& file : c.fileSystem.listFiles(folder).value_or(QList<DirEntry>())) {
                // Only files whose deletion returns Acted::Done are counted and get a detail row.
                if (!open || c.fileSystem.deleteIn(*open, file.name, file.state) != Acted::Done)
                    continue;
                ++count;
                c.sink.AppendResult(name, QStringLiteral("　") + file.name + QStringLiteral("を削除しました。"),
                                    file.path, true);
            }
            // One summary row follows the detail rows, with the folder as its path.
            c.sink.AppendResult(name, QString::number(count) + QStringLiteral("件のファイルを削除しました。"), folder,
                                false);
            return true;
        });
    engine.history().resetHistoryName(QStringLiteral("Form_Load"));
    // A fixed time, so that with saving by date on, the history file read below has a known name.
    engine.queue().append({{QDateTime(QDate(2026, 12, 1), QTime(10, 0)), OperationCode::PK,
                            BulkArguments{f.tree.path(QStringLiteral("data")), QStringLiteral("0"), QString()}}});
    QEventLoop loop;
    // Connected before the tick, so a run that ends at once still quits the loop.
    QObject::connect(&engine.dispatcher(), &Dispatcher::runEnded, &loop, &QEventLoop::quit);
    QElapsedTimer timer;
    timer.start();
    engine.dispatcherTick();
    loop.exec();
    const qint64 elapsed = timer.elapsed();
    out << "run with " << detailRows << " detail rows, SYS_AUTO " << (autoSave ? "on" : "off") << ": " << elapsed
        << " ms, " << engine.resultLog().rowCount() << " rows";
    if (autoSave)
        out << ", history file " << f.tree.read(QStringLiteral("user/20261201.log")).size() << " bytes";
    out << "\n";
    return elapsed;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    benchQueuing(10000);
    const qint64 off = benchRun(10000, false);
    const qint64 on = benchRun(10000, true);
    // max(off, 1) keeps a 0 ms run from dividing by zero; for example, on 300 and off 200 print
    // 1.50.
    out << "ratio on/off: " << QString::number(double(on) / double(std::max<qint64>(off, 1)), 'f', 2) << "\n";
    return 0;
}
