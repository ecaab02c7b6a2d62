#pragma once

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QWaitCondition>

#include <thread>

namespace kolvex {

// Writes history files on a thread of its own, so that the user-interface thread never waits
// for the disk. Writes happen one at a time, in the order asked; a write still waiting is
// replaced by a newer one for the same file, which holds its whole text too.
class HistoryWriter : public QObject {
    Q_OBJECT

public:
    explicit HistoryWriter(QObject* parent = nullptr);
    // Finishes every write asked for.
    ~HistoryWriter() override;

    // The file's text in pieces, written one after the other.
    void write(const QString& path, const QList<QByteArray>& pieces);
    // Blocks until every write asked for has ended and its written() signal was emitted.
    void waitForWrites();

Q_SIGNALS:
    // On the writer's own thread of objects (the user interface), once for each write, in order.
    void written(const QString& path, bool ok);

private:
    struct Job {
        QString path;
        QList<QByteArray> pieces;
    };
    struct Result {
        QString path;
        bool ok = false;
    };

    void work();
    void reportResults();

    QMutex m_mutex;
    QWaitCondition m_changed;
    QList<Job> m_jobs;
    QList<Result> m_results;
    bool m_writing = false;
    bool m_reportPosted = false;
    bool m_stopping = false;
    std::thread m_thread;
};

}  // namespace kolvex
