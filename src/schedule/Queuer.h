#pragma once

#include "context/AppContext.h"
#include "schedule/QueueModel.h"
#include "settings/Registration.h"

namespace kolvex {

// Adds entries to the queue: one for a registration's folder and, when its subfolder flag is
// set, one for each subfolder down to the depth limit SYS_SUB (0: no limit), depth first.
// Symbolic links are never followed. The walk does not yield to the event loop: the queue is
// never seen half-built, and even large trees are queued well within a second.
class Queuer {
public:
    Queuer(QueueModel& queue, const AppContext& context) : m_queue(queue), m_context(context) {}

    // Queues a registration for the code's operation. An inactive registration or a missing
    // folder queues nothing; other failures (a missing element, say) are logged and keep the
    // entries added so far. A path the system cannot take (holding a NUL, say) is such a
    // failure: nothing is queued.
    void S_SetSyoriList(OperationCode code, const Registration& registration);
    // Queues every registration of the operation at once (the run-now commands): for WF, FF, EM,
    // EX and BL the code's own, then the common-folder (CM) ones.
    void S_SetList(OperationCode code);

private:
    struct Depth {
        int level;  // 1 for a direct subfolder of the registered folder
        int limit;  // SYS_SUB; 0 for none
    };
    void S_SetSyoriList_Sub(OperationCode code, const QString& path, const Registration& registration, Depth depth,
                            QList<QueueEntry>& batch);
    QList<QString> subfolders(const QString& folder) const;
    QueueEntry makeEntry(OperationCode code, const Registration& registration, const QString& folder) const;

    QueueModel& m_queue;
    const AppContext& m_context;
};

}  // namespace kolvex
