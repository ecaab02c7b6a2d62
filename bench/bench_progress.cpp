// What the status bar's progress costs a run: bulk deletion (PK) of many files with the run's
// item counter, read four times a second by another thread as the status bar's timer reads it,
// against the same run without a counter. Each run starts from freshly written files.
//
//   bench_progress [FILES (100000)] [RUNS (7)] [FOLDER (a new folder in the current one)]
//
// On a busy disk single runs swing by a third; a folder on tmpfs (/dev/shm/...) shows the cost
// of the run itself far more steadily.
#include "operations/Operations.h"
#include "platform/LocalFileSystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

#include <fcntl.h>
#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

using namespace kolvex;

namespace {

class NoRows final : public ResultSink {
public:
    void AppendResult(const QString&, const QString&, const QString&, bool) override {}
};

void writeFiles(const QString& folder, int count) {
    QDir().mkpath(folder);
    for (int i = 0; i < count; ++i) {
        const QByteArray path = QFile::encodeName(folder + QStringLiteral("/f%1.tmp").arg(i));
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0)
            ::close(fd);
    }
    ::sync();  // the deletion then finds settled files, not the write-back of their creation
}

// Milliseconds of one PK run over the folder, with or without a counter that a reader polls.
qint64 timedRun(const QString& folder, bool counted) {
    LocalFileSystem fs;
    NoRows sink;
    std::atomic<bool> stop = false;
    std::atomic<qint64> items = 0;
    OperationContext context{fs, sink, stop, false, false, folder, QDateTime::currentDateTime()};
    if (counted)
        context.progress = &items;
    std::atomic<bool> running = true;
    std::thread reader([&] {
        qint64 seen = 0;
        while (running) {
            if (counted)
                seen = std::max(seen, items.load(std::memory_order_relaxed));
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
        }
        (void)seen;
    });
    QElapsedTimer timer;
    timer.start();
    S_DeleteBulk(context, folder + u'/', QStringLiteral("0"), QStringLiteral("0"));
    const qint64 elapsed = timer.elapsed();
    running = false;
    reader.join();
    return elapsed;
}

qint64 median(QList<qint64> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const int files = args.size() > 1 ? args[1].toInt() : 100000;
    const int runs = args.size() > 2 ? args[2].toInt() : 7;
    QTemporaryDir scratch(QDir::currentPath() + QStringLiteral("/kolvex-bench-XXXXXX"));
    const QString folder = args.size() > 3 ? args[3] : scratch.filePath(QStringLiteral("pk"));
    QTextStream out(stdout);

    QList<qint64> plain, counted;
    QList<double> ratios;  // of each pair run back to back, so that a drift of the disk cancels out
    for (int run = 0; run < runs; ++run) {
        // Alternate which goes first, so that neither always finds the warmer disk.
        qint64 pair[2] = {0, 0};
        for (const bool withCounter : {run % 2 == 0, run % 2 != 0}) {
            writeFiles(folder, files);
            const qint64 ms = timedRun(folder, withCounter);
            (withCounter ? counted : plain).append(ms);
            pair[withCounter ? 1 : 0] = ms;
            out << (withCounter ? "counted " : "plain   ") << ms << " ms\n";
            out.flush();
        }
        ratios.append(double(pair[1]) / double(std::max<qint64>(1, pair[0])));
    }
    std::sort(ratios.begin(), ratios.end());
    out << "PK over " << files << " files, median of " << runs << ": without counter " << median(plain)
        << " ms, with counter " << median(counted) << " ms; median ratio of pairs "
        << QString::number(ratios[ratios.size() / 2], 'f', 3) << " [target <= 1.02]\n";
    return 0;
}
