// The window during a large run: bulk deletion (PK) of every file of one folder with a detail row
// per file and saving by date on, shown in the real main window (offscreen). Prints the run's
// time, the share of it the user-interface thread was busy, the longest time it took over one
// event (the longest a click would wait for the program), how late events posted to it every 10 ms were answered (a
// stand-in for clicks; on a loaded machine this includes waiting for a processor), and the peak
// memory.
//
//   bench_gui_run FOLDER USERFOLDER     (bench/gui-run.sh prepares both and compares kolvex-op)
#include "platform/DesktopLauncher.h"
#include "platform/ErrorLog.h"
#include "platform/LocalFileSystem.h"
#include "platform/Prompter.h"
#include "schedule/ScheduleEngine.h"
#include "ui/main/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QTextStream>

#include <sys/resource.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <mutex>
#include <thread>
#include <vector>

using namespace kolvex;

namespace {

class QuietPrompter final : public Prompter {
public:
    void warn(const QString&, const QString&) override { ++shown; }
    void error(const QString&, const QString&) override { ++shown; }
    bool askYesNo(const QString&, const QString&, QuestionIcon) override { return ++shown, false; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return ++shown, QString(); }
    QString openFileName(const QString&, const QString&, const QString&) override { return ++shown, QString(); }
    QString pickFolder(const QString&, const QString&) override { return ++shown, QString(); }
    int shown = 0;
};

class NoLauncher final : public DesktopLauncher {
public:
    bool open(const QUrl&) override { return false; }
};

using Clock = std::chrono::steady_clock;

// An event stamped when posted; the receiver notes how long it waited for the thread.
struct ProbeEvent : QEvent {
    static QEvent::Type kind() {
        static const auto type = QEvent::Type(QEvent::registerEventType());
        return type;
    }
    explicit ProbeEvent(Clock::time_point at) : QEvent(kind()), postedAt(at) {}
    Clock::time_point postedAt;
};

class LatencyProbe : public QObject {
public:
    LatencyProbe() {
        m_poster = std::thread([this] {
            while (!m_stop) {
                QCoreApplication::postEvent(this, new ProbeEvent(Clock::now()));
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
    }
    ~LatencyProbe() override { stop(); }
    void stop() {
        m_stop = true;
        if (m_poster.joinable())
            m_poster.join();
    }
    bool event(QEvent* e) override {
        if (e->type() != ProbeEvent::kind())
            return QObject::event(e);
        const auto waited = Clock::now() - static_cast<ProbeEvent*>(e)->postedAt;
        m_waits.push_back(std::chrono::duration<double, std::milli>(waited).count());
        return true;
    }
    double percentile(double p) {
        if (m_waits.empty())
            return 0;
        std::vector<double> sorted = m_waits;
        std::sort(sorted.begin(), sorted.end());
        return sorted[std::min(sorted.size() - 1, size_t(p * double(sorted.size())))];
    }

private:
    std::vector<double> m_waits;
    std::atomic<bool> m_stop{false};
    std::thread m_poster;
};

// The application, timing every event it hands out on the user-interface thread: the longest
// one is the longest the window went without answering a click.
class TimedApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        if (m_depth++ > 0 || !m_counting) {
            const bool handled = QApplication::notify(receiver, event);
            --m_depth;
            return handled;
        }
        const auto start = Clock::now();
        const bool handled = QApplication::notify(receiver, event);
        --m_depth;
        m_longest = std::max(m_longest, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        return handled;
    }
    void setCounting(bool on) { m_counting = on; }
    double longestMs() const { return m_longest; }

private:
    int m_depth = 0;
    bool m_counting = false;
    double m_longest = 0;
};

double threadCpuMs() {
    timespec t = {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

// The processor time of the whole process so far, every thread's, user and system.
double processCpuMs() {
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return double(t.tv_sec) * 1000.0 + double(t.tv_usec) / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TimedApplication app(argc, argv);
    QTextStream out(stdout);
    if (argc != 3) {
        out << "usage: bench_gui_run FOLDER USERFOLDER\n";
        return 2;
    }
    const QString folder = QDir::cleanPath(QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath());
    const QString userFolder = QDir::cleanPath(QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath());
    qsizetype files = 0;  // counted without a list, which would weigh on the peak memory measured
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System); it.hasNext(); it.next()) ++files;

    LocalFileSystem fileSystem;
    SystemClock clock;
    QuietPrompter prompter;
    NoLauncher launcher;
    ErrorLog errorLog(userFolder, clock);
    cIniFile ini;
    Settings settings;
    settings.system.SYS_AUTO = QStringLiteral("1");
    settings.system.SYS_FC = QStringLiteral("1");
    settings.system.SYS_SUB = QStringLiteral("0");
    AppContext context{fileSystem, clock, prompter, launcher,
                       errorLog,   ini,   settings, QCoreApplication::applicationDirPath(),
                       userFolder};
    ScheduleEngine engine(context);
    engine.history().ResetHistoryName(QStringLiteral("Form_Load"));
    MainWindow window(context, engine);
    window.show();
    QCoreApplication::processEvents();

    engine.queue().append(
        {{clock.now(), OperationCode::PK, BulkArguments{folder + u'/', QStringLiteral("0"), QStringLiteral("0")}}});
    int insertions = 0;
    QObject::connect(&engine.resultLog(), &QAbstractItemModel::rowsInserted, &app, [&insertions] { ++insertions; });
    QEventLoop loop;
    QObject::connect(&engine.dispatcher(), &Dispatcher::runEnded, &loop, &QEventLoop::quit);

    LatencyProbe probe;
    app.setCounting(true);
    QElapsedTimer wall;
    wall.start();
    const double cpuBefore = threadCpuMs();
    const double processCpuBefore = processCpuMs();
    engine.dispatcherTick();
    loop.exec();
    const qint64 rowsShownMs = wall.elapsed();
    engine.history().flushAutoSave();
    engine.history().waitForWrites();
    const qint64 savedMs = wall.elapsed();
    const double busyMs = threadCpuMs() - cpuBefore;
    const double processBusyMs = processCpuMs() - processCpuBefore;
    app.setCounting(false);
    probe.stop();
    QCoreApplication::processEvents();

    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    const QString history = userFolder + u'/' + engine.history().CurrentHistoryName() + QStringLiteral(".log");
    out << "files " << files << ", rows " << engine.resultLog().rowCount() << " in " << insertions
        << " insertions, history file " << QFileInfo(history).size() << " bytes\n";
    out << "run: rows shown after " << rowsShownMs << " ms, history saved after " << savedMs << " ms\n";
    out << "user-interface thread busy " << qint64(busyMs)
        << " ms = " << QString::number(100.0 * busyMs / double(std::max<qint64>(savedMs, 1)), 'f', 1)
        << " % of the run\n";
    out << "longest event handled on it " << QString::number(app.longestMs(), 'f', 1) << " ms\n";
    out << "posted events (every 10 ms) answered within " << QString::number(probe.percentile(0.99), 'f', 1)
        << " ms (99 %), " << QString::number(probe.percentile(1.0), 'f', 1) << " ms (max)\n";
    out << "peak memory " << usage.ru_maxrss / 1024 << " MB\n";
    out << "processor time of all threads during the run " << qint64(processBusyMs) << " ms\n";
    return prompter.shown == 0 ? 0 : 1;
}
