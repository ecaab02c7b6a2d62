// How the preview window keeps up with a large tree: a bulk deletion (PK) registration over
// FILES files in FOLDERS subfolders is previewed while a 10 ms timer watches the event loop. It
// prints when the first items showed, the longest the event loop was held up, and when the
// preview ended. Halfway the list is sorted by size, as a user might while items still come.
//
//   QT_QPA_PLATFORM=offscreen bench_preview [FILES (100000)] [FOLDERS (10)]
#include "platform/LocalFileSystem.h"
#include "ui/options/PreviewItemsModel.h"
#include "ui/options/PreviewWindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <fcntl.h>
#include <unistd.h>

using namespace kolvex;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    const int files = args.size() > 1 ? args[1].toInt() : 100000;
    const int folders = args.size() > 2 ? args[2].toInt() : 10;
    QTextStream out(stdout);
    QTemporaryDir tree;
    for (int f = 0; f < folders; ++f) {
        const QString folder = tree.filePath(QStringLiteral("in/%1").arg(f));
        QDir().mkpath(folder);
        for (int i = 0; i < files / folders; ++i) {
            const int fd = ::open(QFile::encodeName(folder + QStringLiteral("/f%1.tmp").arg(i)).constData(),
                                  O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd >= 0)
                ::close(fd);
        }
    }

    Registration registration;
    registration.folder = tree.filePath(QStringLiteral("in/"));
    registration.subfolders = true;
    registration.active = true;
    registration.toTrash = false;
    registration.days = QStringLiteral("0");
    LocalFileSystem fs;
    const SystemClock systemClock;
    const ErrorLog errorLog(tree.filePath(QStringLiteral("user")), systemClock);
    QElapsedTimer clock;
    clock.start();
    // As the options dialog opens it: on the heap, gone when it closes (quitting closes it too).
    auto* window = new PreviewWindow(fs, errorLog,
                                     {OperationCode::PK, registration, Element<qint64>(0),
                                      tree.filePath(QStringLiteral("user")), QDateTime::currentDateTime().addDays(1)},
                                     QStringLiteral("一括削除"));
    window->show();

    qint64 last = clock.elapsed(), longest = 0, firstItems = -1;
    bool sorted = false;
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        longest = std::max(longest, now - last);
        last = now;
        const int rows = window->items().rowCount();
        if (firstItems < 0 && rows > 0)
            firstItems = now;
        if (!sorted && rows >= files / 2) {
            window->table()->sortByColumn(PreviewItemsModel::SizeColumn, Qt::DescendingOrder);
            sorted = true;
        }
        if (window->isRunning())
            return;
        out << "preview of " << files << " files in " << folders << " folders: first items after " << firstItems
            << " ms, " << rows << " items after " << now << " ms; the event loop waited at most " << longest << " ms\n";
        watch.stop();
        app.quit();
    });
    watch.start();
    app.exec();
    return 0;
}
