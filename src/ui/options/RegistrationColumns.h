#pragma once

#include "settings/OperationCode.h"
#include "settings/Settings.h"

#include <QList>
#include <QString>

namespace kolvex {

// The visible columns of the registration lists; each stands for one list of the record.
enum class Column {
    Folder,       // 実行フォルダ (PATH)
    Keyword,      // 転送キーワード (TR_KEY)
    Extension,    // 拡張子 (TR_TYPE)
    Source,       // 転送元フォルダ (TR_MTPATH)
    Destination,  // 転送先フォルダ (TR_SKPATH)
    Process,
    StartMinute,
    Interval,
    Subfolder,
    Recycle,
    Days,
    Size,
    Unit,
    Comparison,
};

// The columns of a code's page, left to right.
QList<Column> pageColumns(OperationCode code);
QString columnHeader(Column column);
// The folder columns are shown four times as wide as the others.
bool isFolderColumn(Column column);

// The list of the record that a column shows.
QString OperationSettings::*columnList(Column column);
// A stored element as the list shows it, and a shown cell as it is stored again. The flag
// columns show する/しない and 入れる/入れない, the comparison its word, in the user's language;
// whatever is decided by a cell is decided by its stored value.
QString shownValue(Column column, const QString& stored);
QString storedValue(Column column, const QString& shown);
// The Subfolder or Recycle column as shown for a ticked or unticked box, and back (only the
// ticked text reads as ticked).
QString flagCell(Column column, bool ticked);
bool cellFlag(Column column, const QString& shown);

// The entries of the edit pane's pick-only selectors.
QStringList processEntries();     // する, しない
QStringList unitEntries();        // Byte ... GByte
QStringList comparisonEntries();  // 以上, 同一, 以下

}  // namespace kolvex
