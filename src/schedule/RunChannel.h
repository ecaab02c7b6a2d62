#pragma once

#include "log/ResultRecorder.h"
#include "operations/OperationContext.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QTimer>

#include <functional>

namespace kolvex {

// Carries an operation's rows from its worker thread to the user-interface thread, in order,
// and then the end of the run. The worker calls AppendResult and finish(); the user-interface
// thread takes the rows that arrived in batches, a few times a second, so that a run of many
// rows costs it one insertion per batch rather than one per row. drain() runs on the thread the
// channel lives on, by its timer, by the one call finish() posts, or directly (when the program
// waits for the worker at exit).
class RunChannel : public QObject, public ResultSink {
    Q_OBJECT

public:
    using RowsHandler = std::function<void(const QList<ReportedRow>&)>;

    // How often the user-interface thread takes the rows while an operation runs.
    static constexpr int kHandOverMs = 150;

    explicit RunChannel(RowsHandler deliver, QObject* parent = nullptr);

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
    RowsHandler m_deliver;
    QTimer m_handOver;
    QMutex m_mutex;
    QList<ReportedRow> m_pending;
    bool m_finished = false;
    bool m_endDelivered = false;
};

}  // namespace kolvex
