#pragma once

#include "operations/ActedItem.h"
#include "operations/ActionJournal.h"
#include "platform/FileSystem.h"

#include <QDateTime>
#include <QString>

#include <atomic>

namespace kolvex {

// Where an operation's rows go. Called on the operation's worker thread, in report order; the
// implementation delivers them to the result log.
class ResultSink {
public:
    virtual ~ResultSink() = default;
    virtual void AppendResult(const QString& ProcessName, const QString& ResultText, const QString& Path,
                              bool IsDetail) = 0;
    // A preview lists each item the run acts on. Working out why costs time, so an operation asks
    // first; the sink of a real run lists nothing.
    virtual bool listsItems() const { return false; }
    virtual void itemActed(const ActedItem&) {}
};

// Everything a running operation reads, fixed when it starts. Only the stop flag changes under
// it: the stop command sets it, the operation reads and clears it at its check points.
struct OperationContext {
    FileSystem& fileSystem;
    ResultSink& sink;
    std::atomic<bool>& StopRequested;
    bool logOnlyDeleted = false;  // the tick of "削除した項目のみ履歴に出力(&D)" (LOG)
    bool reportEachItem = false;  // SYS_FC "1": one detail row per deleted or moved item
    QString userFolder;           // holds Type.txt, Del.txt and the staging folder temp (no trailing "/")
    QDateTime now;                // when the run started (PK's age of a file counts from this date)
    // Items deleted or moved so far, for a display to read while the run goes on; none when null.
    std::atomic<qint64>* progress = nullptr;
    // A stop that no operation clears (a preview called off, the program exiting): once set,
    // every check point says stop, in this run and in the ones after it. None when null.
    const std::atomic<bool>* cancelled = nullptr;
    // The registered folder an entry of one of its subfolders was queued for: the run opens its
    // folder below it, never through a link. Empty when the folder is opened as it is named.
    QString registeredFolder = {};
    // The folder as it was queued; a run that finds another folder there does nothing. Kind None:
    // not known (a run started by hand).
    ItemState queuedFolder = {};
    // Where each item trashed, moved or deleted for good is recorded; none when null (a preview).
    ActionJournal* journal = nullptr;
};

}  // namespace kolvex
