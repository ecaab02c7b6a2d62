/*
 * Turns an acted item into display text and builds the translated reason texts a preview shows.
 * actionText and modifiedText feed shownField, which picks one text by its place, and shownFields
 * collects every place in order. Each reasons function wraps one translated phrase in the
 * "Preview" context, filling in a path, keyword or number.
 */
#include "operations/ActedItem.h"

#include "operations/LocalTime.h"
#include "platform/NativeNames.h"
#include "platform/Translation.h"
#include "settings/SizeJudgement.h"

#include <QLocale>

namespace kolvex {

QString actionText(ActedItem::Action action) {
    switch (action) {
        case ActedItem::Action::Delete:
            return QCoreApplication::translate("Preview", "削除");
        case ActedItem::Action::Trash:
            return QCoreApplication::translate("Preview", "ゴミ箱へ");
        case ActedItem::Action::Transfer:
            return QCoreApplication::translate("Preview", "転送");
    }
    // Reached only for a value outside the three listed actions, which then shows as empty text.
    return {};
}

QString modifiedText(const ActedItem& item) {
    // A time of 0 means the time is not known, so it shows as empty rather than as the epoch.
    return item.modifiedSecs == 0 ? QString() : stampText(item.modifiedSecs);
}

QString shownField(const ActedItem& item, int field) {
    switch (field) {
        case 0:
            return item.processName;
        case 1:
            return actionText(item.action);
        case 2:
            return readableName(item.path);
        case 3:
            // Bytes show as a plain decimal number with no grouping, unlike the grouped count in
            // sizeMatches.
            return QString::number(item.bytes);
        case 4:
            return modifiedText(item);
        case 5:
            return readableName(item.reason);
        case 6:
            return readableName(item.target);
        default:
            return {};
    }
}

QStringList shownFields(const ActedItem& item) {
    QStringList fields;
    for (int field = 0; field < kShownFieldCount; ++field) fields.append(shownField(item, field));
    return fields;
}

}  // namespace kolvex

namespace kolvex::reasons {

QString duplicateOf(const QString& keptPath) {
    return QCoreApplication::translate("Preview", "%1 と同じ内容").arg(keptPath);
}

QString sameNameFolder(const QString& folderName) {
    return QCoreApplication::translate("Preview", "同じ名前のフォルダ %1").arg(folderName);
}

QString emptyFolder() {
    return QCoreApplication::translate("Preview", "空のフォルダ");
}

QString unlistedExtension(const QString& extensionKey) {
    return QCoreApplication::translate("Preview", "登録外の拡張子 %1").arg(extensionKey);
}

QString blacklistKeyword(const QString& keyword) {
    return QCoreApplication::translate("Preview", "キーワード %1").arg(keyword);
}

// The byte count takes the Japanese locale's grouping, so 1234567 shows as 1,234,567; size and
// unit appear as registered, and the judgement goes through judgementText.
QString sizeMatches(qint64 bytes, const QString& size, const QString& unit, const QString& judgement) {
    //: %1 the file's size in bytes; %2 size, %3 unit, %4 comparison, as registered
    return QCoreApplication::translate("Preview", "%1 バイト（%2%3%4）")
        .arg(QLocale(QLocale::Japanese, QLocale::Japan).toString(bytes), size, unit, judgementText(judgement));
}

QString ageInDays(qint64 days) {
    // The count picks the plural form; a time in the future (below 0 days) keeps its sign.
    if (days < 0)
        return QCoreApplication::translate("Preview", "%1日前の更新").arg(days);
    // Only a count of 0 or more gets here; the value translationCount gives is what %n shows and
    // what picks the plural form.
    const int count = translationCount(days);
    return QCoreApplication::translate("Preview", "%n日前の更新", nullptr, count);
}

QString transferMatch(const QString& keyword, const QString& extension) {
    return QCoreApplication::translate("Preview", "キーワード %1、拡張子 %2").arg(keyword, extension);
}

QString leftByEarlierRun() {
    return QCoreApplication::translate("Preview", "前回の実行で残っていた項目");
}

}  // namespace kolvex::reasons
