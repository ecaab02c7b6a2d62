#pragma once

#include "context/AppContext.h"
#include "schedule/Queuer.h"

#include <QObject>

namespace kolvex {

// Whether the registration is due at `now` (seconds since midnight, whole minutes). Throws
// KolvexError for a start minute or interval it has to read that is missing or no number. A
// registration that has been queued is never due again within the same minute.
bool isDue(const Registration& registration, int now);
// The run state after a queuing at `now`. Midnight is kept as 86400, since 0 means that no
// queuing was recorded; it counts the same in the elapsed time.
RunState queuedAt(int now);

// Once a second: refreshes the free-space text and queues every registration that is due, code
// by code in the order TR, WF, FF, EM, EX, BL, SZ, CM, PK. A failure ends the tick and is logged
// under "Timer1_Timer"; the registrations queued before it keep their new run state, the rest
// keep theirs as it was.
class Scheduler : public QObject {
    Q_OBJECT

public:
    Scheduler(Queuer& queuer, AppContext& context, QObject* parent = nullptr)
        : QObject(parent), m_queuer(queuer), m_context(context) {}

    void tick();
    QString freeSpaceText() const { return m_freeSpaceText; }

Q_SIGNALS:
    void freeSpaceTextChanged(const QString& text);

private:
    void refreshFreeSpace();
    void scheduleCode(OperationCode code, int now);

    Queuer& m_queuer;
    AppContext& m_context;
    QString m_freeSpaceText;
    bool m_freeSpaceFailing = false;
};

}  // namespace kolvex
