/*
 * Keeps a journal of runs and their items in one SQLite file through Qt SQL, each store on its own
 * named connection. The constructor opens the file, switches it to WAL and creates the runs and
 * items tables with indexes on run, before and placed. addRun, addItems, prune and markUndone each
 * wrap their work in a transaction and roll it back on any failure, leaving the message in m_error
 * where one is set. Readers return an empty list or nothing when the store is closed or a query
 * fails. Paths, codes and folders are stored as bytes, and kinds as the texts the SQL compares
 * against.
 */
#include "journal/JournalStore.h"

#include "platform/NativeNames.h"
#include "platform/PathNames.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>

#include <sqlite3.h>

#include <atomic>
#include <memory>

namespace kolvex {
namespace {

constexpr QLatin1StringView kDriver{"QSQLITE"};

// Paths are kept as the bytes of the names, so a name that is no UTF-8 comes back as it was.
QByteArray stored(const QString& path) {
    // Used for codes and folders as well as paths, so that the byte equality in runAt and
    // latestFor matches what was stored.
    return toLosslessUtf8(path);
}

// The inverse of stored(), applied to every BLOB column read back.
QString loaded(const QVariant& value) {
    return fromNativeName(value.toByteArray());
}

// Deleted breaks out of the switch and shares the final return with any value outside the three
// kinds. The texts must stay as they are, because the SQL in this file tests action against
// 'delete' and 'move'.
QString kindText(JournaledAction::Kind kind) {
    switch (kind) {
        case JournaledAction::Kind::Trashed:
            return QStringLiteral("trash");
        case JournaledAction::Kind::Moved:
            return QStringLiteral("move");
        case JournaledAction::Kind::Deleted:
            break;
    }
    return QStringLiteral("delete");
}

// Any text other than trash or move reads back as Deleted.
JournaledAction::Kind kindOf(const QString& text) {
    if (text == u"trash")
        return JournaledAction::Kind::Trashed;
    if (text == u"move")
        return JournaledAction::Kind::Moved;
    return JournaledAction::Kind::Deleted;
}

// entryFrom reads these columns by position 0 to 11, so this order and its indices must change
// together.
const QString kEntryColumns =
    QStringLiteral("id, run, action, before, placed, device, inode, kind, size, mtime, mtime_ns, undone");

JournalEntry entryFrom(const QSqlQuery& query) {
    JournalEntry entry;
    entry.id = query.value(0).toLongLong();
    entry.run = query.value(1).toLongLong();
    entry.action.kind = kindOf(query.value(2).toString());
    entry.action.before = loaded(query.value(3));
    entry.action.placed = loaded(query.value(4));
    // device and inode go in as signed 64-bit values and come back through quint64. For example,
    // 2^63 is stored as -2^63 and reads back as 2^63.
    entry.action.identity.device = quint64(query.value(5).toLongLong());
    entry.action.identity.inode = quint64(query.value(6).toLongLong());
    entry.action.identity.kind = ItemState::Kind(query.value(7).toInt());
    entry.action.identity.size = query.value(8).toLongLong();
    entry.action.identity.modifiedSecs = query.value(9).toLongLong();
    entry.action.identity.modifiedNsecs = query.value(10).toInt();
    entry.undone = query.value(11).toBool();
    return entry;
}

// The LEFT JOIN keeps runs that have no items, and count(items.id) gives 0 for them. Each sum
// counts the rows where its condition is true, and coalesce turns the NULL sum of an empty run
// into 0. For a run with a trash item not undone, a move already undone and a delete, this yields
// items 3, undoable 1, deleted 1.
const QString kRunColumns = QStringLiteral(
    "runs.id, runs.started, runs.code, runs.folder, count(items.id), "
    "coalesce(sum(items.action <> 'delete' AND items.undone = 0), 0), coalesce(sum(items.action = 'delete'), 0)");
// The trailing space lets callers append WHERE or GROUP BY directly.
const QString kRunsWithCounts =
    QStringLiteral("SELECT ") + kRunColumns + QStringLiteral(" FROM runs LEFT JOIN items ON items.run = runs.id ");

// Local time, in a form that sorts as text in time order.
const QString kStartedFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss");

// Being fixed-width local time, the text compares in time order, which prune and runAt rely on
// with "<" and "<=".
QString startedText(const QDateTime& started) {
    return started.toLocalTime().toString(kStartedFormat);
}

JournalRun runFrom(const QSqlQuery& query) {
    // The positions follow kRunColumns. A started text that does not match the format gives an
    // invalid QDateTime.
    return {query.value(0).toLongLong(), QDateTime::fromString(query.value(1).toString(), kStartedFormat),
            loaded(query.value(2)),      loaded(query.value(3)),
            query.value(4).toInt(),      query.value(5).toInt(),
            query.value(6).toInt()};
}

}  // namespace

JournalStore::JournalStore(const QString& userFolder) {
    // Qt replaces an existing connection of the same name, so the thread id alone would let two
    // stores on one thread share a name. The counter keeps every store's name distinct.
    static std::atomic<quint64> made{0};
    m_connection = QStringLiteral("kolvex-journal-%1-%2")
                       .arg(quintptr(QThread::currentThreadId()))
                       .arg(made.fetch_add(1, std::memory_order_relaxed));
    QSqlDatabase db = QSqlDatabase::addDatabase(kDriver, m_connection);
    db.setDatabaseName(joinPath(userFolder, kFileName.toString()));
    // Another connection on the same file holding a lock makes this one wait up to 5000 ms before
    // a statement fails as busy.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    // On failure m_open stays false, so every later call fails or returns empty. The schema
    // statements below are chained with &&: m_open becomes true only if all of them succeed, and
    // the first failure's message stays in m_error.
    if (!db.open()) {
        m_error = db.lastError().text();
        return;
    }
    // WAL: a commit appends to the log, so a killed process or a failed write never damages what
    // was committed before. NORMAL syncs the log at checkpoints rather than at each commit: a run
    // that deletes thousands of items commits a batch every few milliseconds, and waiting for the
    // disk at each cost more than the deleting. A killed process loses no commit (the log is in
    // the system's hands); a power cut may lose the last ones, never the journal's consistency.
    m_open = execute(QStringLiteral("PRAGMA journal_mode=WAL")) &&
             execute(QStringLiteral("PRAGMA synchronous=NORMAL")) &&
             execute(QStringLiteral("CREATE TABLE IF NOT EXISTS runs (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                                    "started TEXT NOT NULL, code BLOB NOT NULL, folder BLOB NOT NULL)")) &&
             execute(QStringLiteral(
                 "CREATE TABLE IF NOT EXISTS items (id INTEGER PRIMARY KEY AUTOINCREMENT, run INTEGER NOT NULL, "
                 "action TEXT NOT NULL, before BLOB NOT NULL, placed BLOB NOT NULL, device INTEGER, inode INTEGER, "
                 "kind INTEGER, size INTEGER, mtime INTEGER, mtime_ns INTEGER, undoable INTEGER NOT NULL, "
                 "undone INTEGER NOT NULL DEFAULT 0)")) &&
             execute(QStringLiteral("CREATE INDEX IF NOT EXISTS items_run ON items (run)")) &&
             execute(QStringLiteral("CREATE INDEX IF NOT EXISTS items_before ON items (before)")) &&
             execute(QStringLiteral("CREATE INDEX IF NOT EXISTS items_placed ON items (placed)"));
}

JournalStore::~JournalStore() {
    {
        // The handle must be gone before removeDatabase, otherwise Qt reports the connection as
        // still in use. The inner scope ends it first.
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

// database(name, false) fetches the connection without reopening it. Only statements with no bound
// values go through here.
bool JournalStore::execute(const QString& statement) {
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    if (query.exec(statement))
        return true;
    m_error = query.lastError().text();
    return false;
}

// Items go in through SQLite's own statement, on the connection's handle and so inside its
// transaction: Qt's binding names each placeholder and wraps each value, which cost more than
// SQLite's inserting. Values are bound as Qt binds them (a null byte array as NULL, text as UTF-16).
bool JournalStore::insertItems(qint64 run, const QList<JournaledAction>& items) {
    // The driver hands out its native handle in a QVariant. The type-name check makes sure the
    // cast below really reads an sqlite3 pointer. Being the same connection, the inserts share the
    // transaction that addRun or addItems opened.
    const QVariant handle = QSqlDatabase::database(m_connection, false).driver()->handle();
    sqlite3* const db = handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0
                            ? *static_cast<sqlite3* const*>(handle.constData())
                            : nullptr;
    if (!db) {
        m_error = QStringLiteral("the journal's connection is not SQLite");
        return false;
    }
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(db,
                           "INSERT INTO items (run, action, before, placed, device, inode, kind, size, mtime, "
                           "mtime_ns, undoable) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                           -1, &prepared, nullptr) != SQLITE_OK) {
        m_error = QString::fromUtf8(sqlite3_errmsg(db));
        return false;
    }
    // Finalizes the statement on every return, including failures inside the loop.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, &sqlite3_finalize);
    // SQLITE_STATIC means SQLite does not copy the bytes, so they must outlive sqlite3_step.
    // before and placed live until the end of each iteration. A null array binds NULL, which the
    // NOT NULL columns before and placed reject, making the step fail.
    const auto bindBytes = [&](int column, const QByteArray& bytes) {
        return bytes.isNull()
                   ? sqlite3_bind_null(prepared, column)
                   : sqlite3_bind_blob(prepared, column, bytes.constData(), int(bytes.size()), SQLITE_STATIC);
    };
    for (const JournaledAction& item : items) {
        const QString action = kindText(item.kind);
        const QByteArray before = stored(item.before);
        const QByteArray placed = stored(item.placed);
        // A statement must be reset before it can run again. All eleven values are bound anew, so
        // nothing carries over from the previous item.
        sqlite3_reset(prepared);
        // The text16 length is in bytes: "trash" is 5 QChars, so 10 bytes.
        const bool bound = sqlite3_bind_int64(prepared, 1, run) == SQLITE_OK &&
                           sqlite3_bind_text16(prepared, 2, action.utf16(), int(action.size() * sizeof(QChar)),
                                               SQLITE_STATIC) == SQLITE_OK &&
                           bindBytes(3, before) == SQLITE_OK && bindBytes(4, placed) == SQLITE_OK &&
                           sqlite3_bind_int64(prepared, 5, qint64(item.identity.device)) == SQLITE_OK &&
                           sqlite3_bind_int64(prepared, 6, qint64(item.identity.inode)) == SQLITE_OK &&
                           sqlite3_bind_int(prepared, 7, int(item.identity.kind)) == SQLITE_OK &&
                           sqlite3_bind_int64(prepared, 8, item.identity.size) == SQLITE_OK &&
                           sqlite3_bind_int64(prepared, 9, item.identity.modifiedSecs) == SQLITE_OK &&
                           sqlite3_bind_int64(prepared, 10, item.identity.modifiedNsecs) == SQLITE_OK &&
                           sqlite3_bind_int(prepared, 11, item.undoable() ? 1 : 0) == SQLITE_OK;
        // For an INSERT, only SQLITE_DONE means success. On failure the caller rolls back, so a
        // batch goes in whole or not at all.
        if (!bound || sqlite3_step(prepared) != SQLITE_DONE) {
            m_error = QString::fromUtf8(sqlite3_errmsg(db));
            return false;
        }
    }
    return true;
}

// If the transaction cannot begin, nothing is returned and m_error keeps its earlier value.
std::optional<qint64> JournalStore::addRun(const QDateTime& started, const QString& code, const QString& folder,
                                           const QList<JournaledAction>& items) {
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!m_open || !db.transaction())
        return std::nullopt;
    QSqlQuery query(db);
    query.prepare(QStringLiteral("INSERT INTO runs (started, code, folder) VALUES (?, ?, ?)"));
    query.addBindValue(startedText(started));
    query.addBindValue(stored(code));
    query.addBindValue(stored(folder));
    if (!query.exec()) {
        m_error = query.lastError().text();
    } else if (const qint64 id = query.lastInsertId().toLongLong(); insertItems(id, items)) {
        if (db.commit())
            return id;
        m_error = db.lastError().text();
    }
    // Reached on any failure, so neither the run nor any of its items remains.
    db.rollback();
    return std::nullopt;
}

// The run id is not checked against runs. Items of a missing run are inserted anyway and are
// removed by the next prune.
bool JournalStore::addItems(qint64 run, const QList<JournaledAction>& items) {
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!m_open || !db.transaction())
        return false;
    if (insertItems(run, items)) {
        if (db.commit())
            return true;
        m_error = db.lastError().text();
    }
    db.rollback();
    return false;
}

// Removes runs started before now minus kKeepDays, and runs outside the kKeepRuns highest ids,
// then every item whose run is gone. For example, with 1200 recent runs, the 200 lowest ids go.
bool JournalStore::prune(const QDateTime& now) {
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!m_open || !db.transaction())
        return false;
    QSqlQuery query(db);
    query.prepare(
        QStringLiteral("DELETE FROM runs WHERE started < ? OR id NOT IN "
                       "(SELECT id FROM runs ORDER BY id DESC LIMIT ?)"));
    query.addBindValue(startedText(now.addDays(-kKeepDays)));
    query.addBindValue(kKeepRuns);
    // A failing DELETE of runs leaves m_error as it was; only execute() records its message.
    if (query.exec() && execute(QStringLiteral("DELETE FROM items WHERE run NOT IN (SELECT id FROM runs)")) &&
        db.commit())
        return true;
    db.rollback();
    return false;
}

// Newest means highest id, that is, insertion order. A negative limit means no limit in SQLite.
QList<JournalRun> JournalStore::recentRuns(int limit) {
    QList<JournalRun> runs;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(kRunsWithCounts + QStringLiteral("GROUP BY runs.id ORDER BY runs.id DESC LIMIT ?"));
    query.addBindValue(limit);
    // The query is prepared even on a closed store, but it is only run when m_open is true.
    if (m_open && query.exec())
        while (query.next()) runs.append(runFrom(query));
    return runs;
}

std::optional<JournalRun> JournalStore::run(qint64 id) {
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(kRunsWithCounts + QStringLiteral("WHERE runs.id = ? GROUP BY runs.id"));
    query.addBindValue(id);
    if (m_open && query.exec() && query.next())
        return runFrom(query);
    return std::nullopt;
}

// Among the runs of that code and folder started at or before `at`, this picks the highest id.
std::optional<JournalRun> JournalStore::runAt(const QString& code, const QString& folder, const QDateTime& at) {
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(kRunsWithCounts + QStringLiteral("WHERE runs.code = ? AND runs.folder = ? AND runs.started <= ? "
                                                   "GROUP BY runs.id ORDER BY runs.id DESC LIMIT 1"));
    query.addBindValue(stored(code));
    query.addBindValue(stored(folder));
    query.addBindValue(startedText(at));
    if (m_open && query.exec() && query.next())
        return runFrom(query);
    return std::nullopt;
}

// Ids grow with each insert, so ORDER BY id gives recording order.
QList<JournalEntry> JournalStore::entriesOf(qint64 run) {
    QList<JournalEntry> entries;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral("SELECT ") + kEntryColumns + QStringLiteral(" FROM items WHERE run = ? ORDER BY id"));
    query.addBindValue(run);
    if (m_open && query.exec())
        while (query.next()) entries.append(entryFrom(query));
    return entries;
}

std::optional<JournalEntry> JournalStore::entry(qint64 id) {
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral("SELECT ") + kEntryColumns + QStringLiteral(" FROM items WHERE id = ?"));
    query.addBindValue(id);
    if (m_open && query.exec() && query.next())
        return entryFrom(query);
    return std::nullopt;
}

// Trash and delete rows are matched on where the item stood, and move rows on where it went. The
// path is bound twice, once for each positional placeholder.
std::optional<JournalEntry> JournalStore::latestFor(const QString& path) {
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral("SELECT ") + kEntryColumns +
                  QStringLiteral(" FROM items WHERE (action <> 'move' AND before = ?) OR (action = 'move' AND "
                                 "placed = ?) ORDER BY id DESC LIMIT 1"));
    query.addBindValue(stored(path));
    query.addBindValue(stored(path));
    if (m_open && query.exec() && query.next())
        return entryFrom(query);
    return std::nullopt;
}

// An empty list returns true on an open store without a transaction, and false on a closed one.
// Ids that match no row update nothing and still succeed. Either all the updates commit or none
// do.
bool JournalStore::markUndone(const QList<qint64>& entryIds) {
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!m_open || entryIds.isEmpty() || !db.transaction())
        return m_open && entryIds.isEmpty();
    QSqlQuery query(db);
    query.prepare(QStringLiteral("UPDATE items SET undone = 1 WHERE id = ?"));
    for (const qint64 id : entryIds) {
        query.bindValue(0, id);
        if (!query.exec()) {
            m_error = query.lastError().text();
            db.rollback();
            return false;
        }
    }
    // A failed commit returns false without setting m_error.
    return db.commit();
}

}  // namespace kolvex
