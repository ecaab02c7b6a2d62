#include "operations/ActedItem.h"

#include "operations/LocalTime.h"
#include "platform/NativeNames.h"

#include <QLocale>

namespace kolvex {

QString actionText(ActedItem::Action action) {
    switch (action) {
        case ActedItem::Action::Delete:
            return QStringLiteral("削除");
        case ActedItem::Action::Trash:
            return QStringLiteral("ゴミ箱へ");
        case ActedItem::Action::Transfer:
            return QStringLiteral("転送");
    }
    return {};
}

QString modifiedText(const ActedItem& item) {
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
    return QStringLiteral("%1 と同じ内容").arg(keptPath);
}

QString sameNameFolder(const QString& folderName) {
    return QStringLiteral("同じ名前のフォルダ %1").arg(folderName);
}

QString emptyFolder() {
    return QStringLiteral("空のフォルダ");
}

QString unlistedExtension(const QString& extensionKey) {
    return QStringLiteral("登録外の拡張子 %1").arg(extensionKey);
}

QString blacklistKeyword(const QString& keyword) {
    return QStringLiteral("キーワード %1").arg(keyword);
}

QString sizeMatches(qint64 bytes, const QString& size, const QString& unit, const QString& judgement) {
    return QStringLiteral("%1 バイト（%2%3%4）")
        .arg(QLocale(QLocale::Japanese, QLocale::Japan).toString(bytes), size, unit, judgement);
}

QString ageInDays(qint64 days) {
    return QStringLiteral("%1日前の更新").arg(days);
}

QString transferMatch(const QString& keyword, const QString& extension) {
    return QStringLiteral("キーワード %1、拡張子 %2").arg(keyword, extension);
}

QString leftByEarlierRun() {
    return QStringLiteral("前回の実行で残っていた項目");
}

}  // namespace kolvex::reasons
