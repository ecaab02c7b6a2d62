#pragma once

#include "operations/OperationContext.h"

#include <QList>
#include <QMutex>
#include <QObject>

#include <functional>

namespace kolvex {

struct ReportedRow {
    QString processName;
    QString resultText;
    QString path;
    bool isDetail = false;
};

// Carries an operation's rows from its worker thread to the user-interface thread, in order,
// and then the end of the run. The worker calls AppendResult and finish(); drain() runs on the
// thread the channel lives on, by a posted call or directly (when the program waits for the
// worker at exit).
class RunChannel : public QObject, public ResultSink {
    Q_OBJECT

public:
    using RowHandler = std::function<void(const ReportedRow&)>;

    explicit RunChannel(RowHandler deliver, QObject* parent = nullptr) : QObject(parent), m_deliver(std::move(deliver)) {}

    // Before a run starts.
    void begin();
    // Worker thread.
    void AppendResult(const QString& ProcessName, const QString& ResultText, const QString& Path,
                      bool IsDetail) override;
    void finish();
    // Delivers the rows that arrived, then, once the worker has finished, emits ended().
    void drain();

Q_SIGNALS:
    void ended();

private:
    void postDrainLocked();

    RowHandler m_deliver;
    QMutex m_mutex;
    QList<ReportedRow> m_pending;
    bool m_drainPosted = false;
    bool m_finished = false;
    bool m_endDelivered = false;
};

}  // namespace kolvex
