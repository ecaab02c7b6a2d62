#pragma once

#include <QStringList>

namespace kolvex {

// One item a run deletes or moves, and why: what a preview lists.
struct ActedItem {
    enum class Action { Delete, Trash, Transfer };

    QString processName;
    Action action = Action::Delete;
    QString path;  // where the item stands before the run acts on it
    bool isFolder = false;
    qint64 bytes = 0;         // a file's length; a folder's content once the preview has measured it
    qint64 modifiedSecs = 0;  // seconds since the epoch; 0 when not known
    QString reason;
    QString target;  // a transfer: the path the item takes in the destination
};

// How a preview and the command-line tool show an item: the action ("削除", "ゴミ箱へ",
// "転送") and the last-modified time ("yyyy/MM/dd hh:mm:ss", empty when not known).
QString actionText(ActedItem::Action action);
QString modifiedText(const ActedItem& item);
// The item as text for people and text files, field by field: process name, action, path, bytes,
// modified time, reason, target. Bytes of a name that are no UTF-8 show as U+FFFD.
inline constexpr int kShownFieldCount = 7;
QStringList shownFields(const ActedItem& item);
// One of those fields by its place (0 to kShownFieldCount - 1); empty beyond them.
QString shownField(const ActedItem& item, int field);

// Why an operation acts on an item, as a preview shows it.
namespace reasons {
QString duplicateOf(const QString& keptPath);
QString sameNameFolder(const QString& folderName);
QString emptyFolder();
QString unlistedExtension(const QString& extensionKey);
QString blacklistKeyword(const QString& keyword);
QString sizeMatches(qint64 bytes, const QString& size, const QString& unit, const QString& judgement);
QString ageInDays(qint64 days);
QString transferMatch(const QString& keyword, const QString& extension);
QString leftByEarlierRun();
}  // namespace reasons

}  // namespace kolvex
