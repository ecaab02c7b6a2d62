#include "schedule/RegistrationPreview.h"

#include "operations/FolderContent.h"
#include "operations/Operations.h"
#include "operations/SimulatedFileSystem.h"
#include "schedule/Queuer.h"

namespace kolvex {
namespace {

// The walk stamps its entries with the preview's moment.
class FixedClock final : public Clock {
public:
    explicit FixedClock(QDateTime now) : m_now(std::move(now)) {}
    QDateTime now() const override { return m_now; }

private:
    QDateTime m_now;
};

}  // namespace

// Keeps the items the operations list, each folder with the size of its content.
class RegistrationPreview::Sink final : public ResultSink {
public:
    explicit Sink(RegistrationPreview& preview) : m_preview(preview) {}
    void AppendResult(const QString&, const QString&, const QString&, bool) override {}
    bool listsItems() const override { return true; }
    void itemActed(const ActedItem& acted) override {
        ActedItem item = measured(acted, m_preview.m_fileSystem);
        const QMutexLocker lock(&m_preview.m_mutex);
        ++m_preview.m_items;
        m_preview.m_bytes += item.bytes;
        m_preview.m_pending.append(std::move(item));
    }

private:
    RegistrationPreview& m_preview;
};

RegistrationPreview::RegistrationPreview(const FileSystem& fileSystem, const ErrorLog& errorLog, PreviewRequest request)
    : m_fileSystem(fileSystem), m_errorLog(errorLog), m_request(std::move(request)) {}

RegistrationPreview::~RegistrationPreview() {
    requestStop();
    if (m_worker.joinable())
        m_worker.join();
}

void RegistrationPreview::start() {
    m_worker = std::thread([this] { run(); });
}

void RegistrationPreview::requestStop() {
    m_cancel = true;
}

void RegistrationPreview::run() {
    const FixedClock clock(m_request.now);
    const RegistrationWalk walk(m_fileSystem, clock, m_errorLog);
    Registration registration = m_request.registration;
    registration.active = true;  // what it would do once active

    QList<QueueEntry> entries;
    for (const OperationCode code : queuedCodes(m_request.code))
        entries.append(walk.entries(code, registration, m_request.depthLimit));
    m_entriesTotal = entries.size();

    SimulatedFileSystem simulated(m_fileSystem);
    Sink sink(*this);
    OperationContext context{simulated,     sink,    m_stopRequested, false, false, m_request.userFolder,
                             m_request.now, nullptr, &m_cancel};
    for (const QueueEntry& entry : std::as_const(entries)) {
        if (m_cancel)
            break;
        // The entries run as soon as they are queued, on a picture whose folders are known by their
        // paths: the folder each was queued for is there by construction.
        context.registeredFolder = entry.registeredFolder;
        try {
            runOperation(context, entry.code, entry.arguments);
        } catch (...) {
            // An operation reports its own failures; nothing may escape the worker.
        }
        ++m_entriesDone;
    }
    m_stopped = m_cancel.load();
    m_finished = true;
}

QList<ActedItem> RegistrationPreview::takeItems() {
    const QMutexLocker lock(&m_mutex);
    return std::exchange(m_pending, {});
}

PreviewProgress RegistrationPreview::progress() const {
    PreviewProgress progress;
    {
        const QMutexLocker lock(&m_mutex);
        progress.items = m_items;
        progress.bytes = m_bytes;
    }
    progress.entriesDone = m_entriesDone;
    progress.entriesTotal = m_entriesTotal;
    progress.finished = m_finished;
    progress.stopped = m_finished && m_stopped;
    return progress;
}

}  // namespace kolvex
