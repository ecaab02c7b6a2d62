#pragma once

#include "journal/JournalStore.h"
#include "operations/OperationContext.h"

#include <QList>
#include <QString>

namespace kolvex {

inline constexpr QStringView kUndoProcessName = u"元に戻す";
inline constexpr QStringView kRestoredSuffix = u"を元に戻しました。";
inline constexpr QStringView kRestoredSummary = u"件の項目を元に戻しました。";
inline constexpr QStringView kNameTakenSuffix = u"は元の場所に同じ名前の項目があるため、戻しませんでした。";
inline constexpr QStringView kChangedSinceSuffix = u"は実行の後に変更されたため、戻しませんでした。";
inline constexpr QStringView kGoneFromTrashSuffix = u"はゴミ箱にないため、戻せませんでした。";
inline constexpr QStringView kGoneFromPlaceSuffix = u"は移動先にないため、戻せませんでした。";
inline constexpr QStringView kNoFolderSuffix = u"は元のフォルダがないため、戻せませんでした。";
inline constexpr QStringView kNotRestoredSuffix = u"を元に戻せませんでした。";
inline constexpr QStringView kDeletedForGoodSuffix = u"は完全に削除したため、元に戻せません。";

// What to bring back: a run's items, or chosen items. `folder` is the Path of the summary row.
struct UndoRequest {
    QList<qint64> runs;
    QList<qint64> entries;
    QString folder;
};

// Brings back what the journal records for the request, the item done last first: from the trash
// (its info entry goes too) or from where a transfer moved it, to where it stood. Never over an
// existing entry, and only while the item is still as the journal recorded it; anything else stays
// and gets its row. Entries brought back are marked in the journal. Runs on the worker thread with
// its own journal connection; a stop request ends it at the next item.
void S_Undo(const OperationContext& context, const UndoRequest& request);

}  // namespace kolvex
