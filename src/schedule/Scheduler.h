#pragma once

#include "context/AppContext.h"
#include "schedule/Queuer.h"

#include <QObject>

namespace kolvex {

// The run state and timing of one registration, as the scheduler reads them.
struct DueCheck {
    QString started;   // "": nothing known, "0": added or edited, "1": queued before
    QString lastRun;   // seconds since midnight of the last queuing; "" or "0": none
    QString time;      // start minute "00" to "59"
    QString interval;  // minutes; a number of 0 or less means no repetition
};

// Whether the registration is due at `now` (seconds since midnight, whole minutes). Throws
// KolvexError for a non-numeric value it has to read. A registration that has been queued is
// never due again within the same minute.
bool isDue(const DueCheck& check, int now);
// The text stored as LastRun for a queuing at `now`. Midnight is stored as "86400", since "0"
// means that no queuing was recorded; it counts the same in the elapsed-time sum.
QString lastRunText(int now);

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
