#pragma once

#include "journal/JournalStore.h"
#include "operations/OperationContext.h"
#include "platform/Translation.h"

#include <QList>
#include <QString>

namespace kolvex {

// The process name of undo rows and the texts of its rows, translated when a row is made. In a
// detail text %1 is the item's name; the summary's %n is the count brought back.
inline constexpr char kUndoProcessName[] = QT_TRANSLATE_NOOP("Results", "元に戻す");
inline constexpr char kRestoredText[] = QT_TRANSLATE_NOOP("Results", "%1を元に戻しました。");
inline constexpr char kRestoredSummary[] = QT_TRANSLATE_N_NOOP("Results", "%n件の項目を元に戻しました。");
inline constexpr char kNameTakenText[] =
    QT_TRANSLATE_NOOP("Results", "%1は元の場所に同じ名前の項目があるため、戻しませんでした。");
inline constexpr char kChangedSinceText[] =
    QT_TRANSLATE_NOOP("Results", "%1は実行の後に変更されたため、戻しませんでした。");
inline constexpr char kGoneFromTrashText[] = QT_TRANSLATE_NOOP("Results", "%1はゴミ箱にないため、戻せませんでした。");
inline constexpr char kGoneFromPlaceText[] = QT_TRANSLATE_NOOP("Results", "%1は移動先にないため、戻せませんでした。");
inline constexpr char kNoFolderText[] = QT_TRANSLATE_NOOP("Results", "%1は元のフォルダがないため、戻せませんでした。");
inline constexpr char kNotRestoredText[] = QT_TRANSLATE_NOOP("Results", "%1を元に戻せませんでした。");
inline constexpr char kDeletedForGoodText[] = QT_TRANSLATE_NOOP("Results", "%1は完全に削除したため、元に戻せません。");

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
