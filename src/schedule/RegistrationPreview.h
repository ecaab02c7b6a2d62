#pragma once

#include "operations/ActedItem.h"
#include "platform/Clock.h"
#include "platform/ErrorLog.h"
#include "platform/FileSystem.h"
#include "settings/Registration.h"
#include "settings/Settings.h"

#include <QList>
#include <QMutex>

#include <atomic>
#include <memory>
#include <thread>

namespace kolvex {

// One registration as it stands in the options dialog, and what its runs would read.
struct PreviewRequest {
    OperationCode code;          // CM stands for its five operations
    Registration registration;   // looked at as active
    Element<qint64> depthLimit;  // the subfolder depth, as the general settings hold it
    QString userFolder;          // Type.txt, Del.txt and the staging folders
    QDateTime now;               // PK counts a file's age from this date
};

// What a preview has found so far.
struct PreviewProgress {
    qint64 items = 0;
    qint64 bytes = 0;
    qsizetype entriesDone = 0;
    qsizetype entriesTotal = 0;  // known once the folders are walked
    bool finished = false;
    bool stopped = false;  // finished early at a stop request
};

// Shows what a registration's runs would delete or move, and changes nothing on disk. On a worker
// thread it walks the registration into the entries the scheduler would queue (its folder and
// subfolders down to the depth limit, in queue order; CM as five), then runs each entry's
// operation, as the dispatcher would, on a simulated file system over the real one. The
// operations list each item they act on, so the items are the ones a real run at this moment
// would act on. A folder's listed size is the size of all it holds.
class RegistrationPreview {
public:
    // Failures of the walk (a folder that cannot be listed) go to the error log, as queuing's do.
    RegistrationPreview(const FileSystem& fileSystem, const ErrorLog& errorLog, PreviewRequest request);
    ~RegistrationPreview();  // stops the worker and waits for it
    RegistrationPreview(const RegistrationPreview&) = delete;
    RegistrationPreview& operator=(const RegistrationPreview&) = delete;

    void start();
    // The worker stops at the operation's next check point and runs no further entry.
    void requestStop();
    // Runs everything on the calling thread and returns at the end.
    void run();

    // The items found since the last call, in the order the runs acted on them.
    QList<ActedItem> takeItems();
    PreviewProgress progress() const;

private:
    class Sink;

    const FileSystem& m_fileSystem;
    const ErrorLog& m_errorLog;
    const PreviewRequest m_request;
    std::atomic<bool> m_cancel{false};
    std::atomic<bool> m_stopRequested{false};  // the operations' own flag; a stop here is m_cancel
    std::atomic<bool> m_finished{false};
    std::atomic<bool> m_stopped{false};
    std::atomic<qsizetype> m_entriesDone{0};
    std::atomic<qsizetype> m_entriesTotal{0};
    mutable QMutex m_mutex;
    QList<ActedItem> m_pending;
    qint64 m_items = 0;
    qint64 m_bytes = 0;
    std::thread m_worker;
};

}  // namespace kolvex
