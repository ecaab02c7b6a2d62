/*
 * Turns the rows chosen in the result log into an undo request against the journal. Each summary
 * row is matched to its recorded run by operation name, folder and written time. Each detail row
 * that reports a deletion or a transfer is matched to the latest journal entry for its path.
 * Duplicates are counted once, and the totals of items that can and cannot come back decide
 * whether the command runs or which refusal the status bar shows.
 */
#include "schedule/UndoSelection.h"

#include "operations/RunReport.h"
#include "platform/NativeNames.h"
#include "platform/PathNames.h"
#include "settings/OperationCode.h"

#include <QSet>

namespace kolvex {
namespace {

// Result rows hold texts only, no kinds: a summary row's operation and a detail row's act are
// known by their texts, as written in Japanese or in the language shown now (a history file may
// hold rows of either).
bool isText(const QString& shown, const char* context, const char* source, const QString& name = {}) {
    // The same source text compared raw and translated, so rows written in either language still
    // match.
    const QString japanese = QString::fromUtf8(source);
    const QString translated = QCoreApplication::translate(context, source);
    return shown == (name.isNull() ? japanese : japanese.arg(name)) ||
           shown == (name.isNull() ? translated : translated.arg(name));
}

std::optional<OperationCode> codeOfName(const QString& name) {
    for (const OperationCode code : kAllOperationCodes)
        if (isText(name, "Operations", operationSourceName(code)))
            return code;
    return std::nullopt;
}

// A detail row that reports an item deleted, trashed or transferred.
bool reportsItemDone(const ResultRow& row) {
    // Leading U+3000 is stripped before the text comparison.
    const QString text = row.result.startsWith(QChar(0x3000)) ? row.result.mid(1) : row.result;
    const QString name = readableName(lastPathPart(row.path));
    return isText(text, "Results", kDeletedText, name) || isText(text, "Results", kTransferredText, name);
}

}  // namespace

UndoChoice undoChoice(JournalStore& journal, const QList<ResultRow>& rows) {
    UndoChoice choice;
    QSet<qint64> runs;
    QSet<qint64> entries;
    // The folder goes into the request only when exactly one row is chosen.
    const bool single = rows.size() == 1;
    for (const ResultRow& row : rows) {
        // Detail rows have a blank time column, and summary rows carry the time their run was
        // written.
        const bool isDetail = row.time.trimmed().isEmpty();
        if (!isDetail) {
            const std::optional<OperationCode> code = codeOfName(row.name);
            const QDateTime written = QDateTime::fromString(row.time, QStringLiteral("yyyy/MM/dd hh:mm:ss"));
            const std::optional<JournalRun> run =
                code && written.isValid() ? journal.runAt(codeText(*code), withoutTrailingSlash(row.path), written)
                                          : std::nullopt;
            // A row with an unknown operation name, an unreadable time or no matching run is
            // skipped. So is a run that an earlier chosen row already counted.
            if (!run || runs.contains(run->id))
                continue;
            runs.insert(run->id);
            choice.request.runs.append(run->id);
            choice.undoable += run->undoable;
            choice.deletedForGood += run->deleted;
            if (single)
                choice.request.folder = row.path;
            continue;
        }
        if (!reportsItemDone(row))
            continue;
        // Several chosen rows for one path resolve to the same latest entry and count once.
        const std::optional<JournalEntry> entry = journal.latestFor(row.path);
        if (!entry || entries.contains(entry->id))
            continue;
        entries.insert(entry->id);
        // An entry that was already undone is neither requested nor counted, and so it adds to
        // neither total.
        if (!entry->action.undoable()) {
            ++choice.deletedForGood;
        } else if (!entry->undone) {
            choice.request.entries.append(entry->id);
            ++choice.undoable;
        }
    }
    return choice;
}

QString undoRefusal(const UndoChoice& choice) {
    // When both totals are zero but items were deleted for good, that reason is the one shown.
    if (choice.deletedForGood > 0)
        return QCoreApplication::translate("MainWindow", "完全に削除した項目は元に戻せません。");
    return QCoreApplication::translate("MainWindow", "元に戻せる項目がありません。");
}

}  // namespace kolvex
