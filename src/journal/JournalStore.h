#pragma once

#include "operations/ActionJournal.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace kolvex {

// A run as the journal keeps it.
struct JournalRun {
    qint64 id = 0;
    QDateTime started;
    QString code;    // the operation code
    QString folder;  // the registration's folder (TR: its destination)
    int items = 0;
    int undoable = 0;  // items that went to the trash or were moved and are not brought back yet
    int deleted = 0;   // items deleted for good
};

// One recorded item.
struct JournalEntry {
    qint64 id = 0;
    qint64 run = 0;
    JournaledAction action;
    bool undone = false;
};

// The journal of actions: an SQLite database (JournalStore::kFileName) in the user folder, in WAL
// mode, so that a killed process leaves every committed transaction whole, and a failed write (a
// full disk) leaves the ones before it. One store is one connection, used only on the thread that
// made it: Qt SQL connections belong to a thread, so each store names its own.
class JournalStore {
public:
    static constexpr QStringView kFileName = u"Journal.db";
    // Old runs go: those started more than kKeepDays ago, and all but the kKeepRuns newest.
    static constexpr int kKeepDays = 90;
    static constexpr int kKeepRuns = 1000;

    explicit JournalStore(const QString& userFolder);
    ~JournalStore();
    JournalStore(const JournalStore&) = delete;
    JournalStore& operator=(const JournalStore&) = delete;

    bool isOpen() const { return m_open; }
    QString lastError() const { return m_error; }

    // Adds a run with its first items in one transaction; the run's id, or nothing on failure.
    std::optional<qint64> addRun(const QDateTime& started, const QString& code, const QString& folder,
                                 const QList<JournaledAction>& items);
    // Adds items of a run in one transaction.
    bool addItems(qint64 run, const QList<JournaledAction>& items);
    // Removes the runs beyond the limits, with their items.
    bool prune(const QDateTime& now);

    // The newest runs first.
    QList<JournalRun> recentRuns(int limit);
    std::optional<JournalRun> run(qint64 id);
    // The run of `code` on `folder` that started last at or before `at`.
    std::optional<JournalRun> runAt(const QString& code, const QString& folder, const QDateTime& at);
    // A run's items in the order they were recorded.
    QList<JournalEntry> entriesOf(qint64 run);
    std::optional<JournalEntry> entry(qint64 id);
    // The item recorded last whose row names `path`: where it stood (trash, deletion) or where it
    // went (a move).
    std::optional<JournalEntry> latestFor(const QString& path);
    bool markUndone(const QList<qint64>& entryIds);

private:
    bool execute(const QString& statement);
    bool insertItems(qint64 run, const QList<JournaledAction>& items);

    QString m_connection;
    bool m_open = false;
    QString m_error;
};

}  // namespace kolvex
