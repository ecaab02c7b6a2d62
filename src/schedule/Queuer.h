#pragma once

#include "context/AppContext.h"
#include "schedule/QueueModel.h"
#include "schedule/RegistrationLists.h"

namespace kolvex {

// The operation names a registration of the code is queued under: one, or for a common folder
// (CM) the five WF, FF, EM, EX and BL, in this order.
QStringList queuedOperationNames(OperationCode code);

// The entries one registration stands for: one for its folder and, when its subfolder flag is
// set, one for each subfolder down to the depth limit (0: no limit), depth first. Symbolic links
// are never followed. An inactive registration or a missing folder gives none; other failures are
// logged and keep the entries found so far. Queuing and the preview both walk this way.
class RegistrationWalk {
public:
    RegistrationWalk(const FileSystem& fileSystem, const Clock& clock, const ErrorLog& errorLog)
        : m_fileSystem(fileSystem), m_clock(clock), m_errorLog(errorLog) {}

    // Registration i under an operation name; `depthLimit` is read as SYS_SUB is.
    QList<QueueEntry> entries(const QString& name, const RegistrationLists& lists, qsizetype i,
                              const QString& depthLimit) const;

private:
    struct Depth {
        int level;  // 1 for a direct subfolder of the registered folder
        int limit;  // SYS_SUB; 0 for none
    };
    void S_SetSyoriList_Sub(const QString& name, const QString& path, const RegistrationLists& lists, qsizetype i,
                            Depth depth, QList<QueueEntry>& batch) const;
    QList<QString> subfolders(const QString& folder) const;
    QueueEntry makeEntry(const QString& name, const RegistrationLists& lists, qsizetype i,
                         const QString& folder) const;

    const FileSystem& m_fileSystem;
    const Clock& m_clock;
    const ErrorLog& m_errorLog;
};

// Adds entries to the queue, walking each registration as above with the depth limit SYS_SUB.
// The walk does not yield to the event loop: the queue is never seen half-built, and even large
// trees are queued well within a second.
class Queuer {
public:
    Queuer(QueueModel& queue, const AppContext& context)
        : m_queue(queue), m_context(context), m_walk(context.fileSystem, context.clock, context.errorLog) {}

    // Queues registration i under an operation name.
    void S_SetSyoriList(const QString& name, const RegistrationLists& lists, qsizetype i);
    // Queues every registration of the operation at once (the run-now commands).
    void S_SetList(const QString& name);

private:
    QueueModel& m_queue;
    const AppContext& m_context;
    RegistrationWalk m_walk;
};

}  // namespace kolvex
