#pragma once

#include "operations/ActionJournal.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace kolvex {

// The journal of one run. Items are recorded from any thread of the run and written by a thread
// of the journal's own, one transaction per batch, so that a slow or full disk never holds the
// run up. The run's row is written with its first batch: a run that acts on nothing leaves no
// trace. A batch that cannot be written is given up, reported once through `failed`, and later
// batches are still tried.
class RunJournal final : public ActionJournal {
public:
    // A batch is written when it holds kBatchSize items, or kBatchMs after its first item came.
    static constexpr int kBatchSize = 256;
    static constexpr int kBatchMs = 200;

    using FailureHandler = std::function<void(const QString& error)>;

    RunJournal(QString userFolder, QDateTime started, QString code, QString folder, FailureHandler failed = {});
    // Writes what is left (finish()).
    ~RunJournal() override;
    RunJournal(const RunJournal&) = delete;
    RunJournal& operator=(const RunJournal&) = delete;

    void record(const JournaledAction& action) override;
    // Writes every item recorded so far and ends the writing thread.
    void finish();
    // The run's id in the journal once its first batch was written.
    std::optional<qint64> runId() const;

private:
    void write();
    void reportFailure(const QString& error);

    const QString m_userFolder;
    const QDateTime m_started;
    const QString m_code;
    const QString m_folder;
    const FailureHandler m_failed;

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    QList<JournaledAction> m_pending;
    bool m_finishing = false;
    bool m_failureReported = false;
    std::optional<qint64> m_runId;
    std::thread m_writer;
};

}  // namespace kolvex
