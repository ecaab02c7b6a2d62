#pragma once

#include "context/AppContext.h"
#include "schedule/QueueModel.h"
#include "settings/Registration.h"
#include "settings/Settings.h"

namespace kolvex {

// The codes a registration of the code is queued under: itself, or for a common folder (CM) the
// five WF, FF, EM, EX and BL, in this order.
QList<OperationCode> queuedCodes(OperationCode code);

// The entries one registration stands for under the code's operation: one for its folder and,
// when its subfolder flag is set, one for each subfolder down to the depth limit (0: no limit),
// depth first. Symbolic links are never followed. An inactive registration or a missing folder
// gives none; other failures (a missing element, say) are logged and keep the entries found so
// far. A path the system cannot take (holding a NUL, say) is such a failure: it gives none.
// Queuing and the preview both walk this way.
class RegistrationWalk {
public:
    RegistrationWalk(const FileSystem& fileSystem, const Clock& clock, const ErrorLog& errorLog)
        : m_fileSystem(fileSystem), m_clock(clock), m_errorLog(errorLog) {}

    // `depthLimit`: the levels of subfolders walked, 0 for all.
    QList<QueueEntry> entries(OperationCode code, const Registration& registration,
                              const Element<qint64>& depthLimit) const;

private:
    struct Depth {
        int level;     // 1 for a direct subfolder of the registered folder
        qint64 limit;  // 0 for none
    };
    void walkSubfolder(OperationCode code, const DirEntry& folder, const Registration& registration, Depth depth,
                       QList<QueueEntry>& batch) const;
    QList<DirEntry> subfolders(const QString& folder) const;
    // The entry of `folder` as it stands now (`state`: what the run must find there).
    QueueEntry makeEntry(OperationCode code, const Registration& registration, const QString& folder,
                         const ItemState& state) const;

    const FileSystem& m_fileSystem;
    const Clock& m_clock;
    const ErrorLog& m_errorLog;
};

// Adds entries to the queue, walking each registration as above with the general subfolder depth.
// The walk does not yield to the event loop: the queue is never seen half-built, and even large
// trees are queued well within a second.
class Queuer {
public:
    Queuer(QueueModel& queue, const AppContext& context)
        : m_queue(queue), m_context(context), m_walk(context.fileSystem, context.clock, context.errorLog) {}

    // Queues a registration for the code's operation.
    void queueRegistration(OperationCode code, const Registration& registration);
    // Queues every registration of the operation at once (the run-now commands): for WF, FF, EM,
    // EX and BL the code's own, then the common-folder (CM) ones.
    void queueAllOf(OperationCode code);

private:
    QueueModel& m_queue;
    const AppContext& m_context;
    RegistrationWalk m_walk;
};

}  // namespace kolvex
