#pragma once

#include "context/AppContext.h"
#include "schedule/QueueModel.h"
#include "schedule/RegistrationLists.h"

namespace kolvex {

// Adds entries to the queue: one for a registration's folder and, when its subfolder flag is
// set, one for each subfolder down to the depth limit SYS_SUB (0: no limit), depth first.
// Symbolic links are never followed. The walk does not yield to the event loop: the queue is
// never seen half-built, and even large trees are queued well within a second.
class Queuer {
public:
    Queuer(QueueModel& queue, const AppContext& context) : m_queue(queue), m_context(context) {}

    // Queues registration i under an operation name. An inactive registration or a missing
    // folder queues nothing; other failures are logged and keep the entries added so far.
    void S_SetSyoriList(const QString& name, const RegistrationLists& lists, qsizetype i);
    // Queues every registration of the operation at once (the run-now commands).
    void S_SetList(const QString& name);

private:
    struct Depth {
        int level;  // 1 for a direct subfolder of the registered folder
        int limit;  // SYS_SUB; 0 for none
    };
    void S_SetSyoriList_Sub(const QString& name, const QString& path, const RegistrationLists& lists, qsizetype i,
                            Depth depth, QList<QueueEntry>& batch);
    QList<QString> subfolders(const QString& folder) const;
    QueueEntry makeEntry(const QString& name, const RegistrationLists& lists, qsizetype i,
                         const QString& folder) const;

    QueueModel& m_queue;
    const AppContext& m_context;
};

}  // namespace kolvex
