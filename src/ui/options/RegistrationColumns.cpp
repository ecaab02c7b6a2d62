#include "ui/options/RegistrationColumns.h"

#include "ui/options/NumericText.h"

namespace kolvex {
namespace {

const QString kDo = QStringLiteral("する");
const QString kDoNot = QStringLiteral("しない");
const QString kTrash = QStringLiteral("入れる");
const QString kNoTrash = QStringLiteral("入れない");

}  // namespace

QList<Column> pageColumns(OperationCode code) {
    const QList<Column> common = {Column::Folder,   Column::Process,   Column::StartMinute,
                                  Column::Interval, Column::Subfolder, Column::Recycle};
    switch (code) {
        case OperationCode::PK:
            return common + QList<Column>{Column::Days};
        case OperationCode::SZ:
            return common + QList<Column>{Column::Size, Column::Unit, Column::Comparison};
        case OperationCode::TR:
            return {Column::Keyword, Column::Extension,   Column::Source,  Column::Destination,
                    Column::Process, Column::StartMinute, Column::Interval};
        default:
            return common;
    }
}

QString columnHeader(Column column) {
    switch (column) {
        case Column::Folder:
            return QStringLiteral("実行フォルダ");
        case Column::Keyword:
            return QStringLiteral("転送キーワード");
        case Column::Extension:
            return QStringLiteral("拡張子");
        case Column::Source:
            return QStringLiteral("転送元フォルダ");
        case Column::Destination:
            return QStringLiteral("転送先フォルダ");
        case Column::Process:
            return QStringLiteral("処理");
        case Column::StartMinute:
            return QStringLiteral("初期起動時間");
        case Column::Interval:
            return QStringLiteral("実行間隔");
        case Column::Subfolder:
            return QStringLiteral("サブフォルダ");
        case Column::Recycle:
            return QStringLiteral("ゴミ箱");
        case Column::Days:
            return QStringLiteral("削除日付");
        case Column::Size:
            return QStringLiteral("サイズ");
        case Column::Unit:
            return QStringLiteral("単位");
        case Column::Comparison:
            return QStringLiteral("判定");
    }
    return {};
}

bool isFolderColumn(Column column) {
    return column == Column::Folder || column == Column::Source || column == Column::Destination;
}

QString OperationSettings::*columnList(Column column) {
    switch (column) {
        case Column::Folder:
            return &OperationSettings::PATH;
        case Column::Keyword:
            return &OperationSettings::KEY;
        case Column::Extension:
            return &OperationSettings::TYPE;
        case Column::Source:
            return &OperationSettings::MTPATH;
        case Column::Destination:
            return &OperationSettings::SKPATH;
        case Column::Process:
            return &OperationSettings::PRO;
        case Column::StartMinute:
            return &OperationSettings::TIME;
        case Column::Interval:
            return &OperationSettings::INT;
        case Column::Subfolder:
            return &OperationSettings::SUB;
        case Column::Recycle:
            return &OperationSettings::TRANS;
        case Column::Days:
            return &OperationSettings::DATE;
        case Column::Size:
            return &OperationSettings::SIZE;
        case Column::Unit:
            return &OperationSettings::UNI;
        case Column::Comparison:
            return &OperationSettings::JUB;
    }
    return &OperationSettings::PATH;
}

QString shownValue(Column column, const QString& stored) {
    switch (column) {
        // The active flag is inverted: "0" means the registration runs.
        case Column::Process:
            return stored == QStringLiteral("0") ? kDo : kDoNot;
        case Column::Subfolder:
            return stored == QStringLiteral("1") ? kDo : kDoNot;
        case Column::Recycle:
            return stored == QStringLiteral("1") ? kTrash : kNoTrash;
        case Column::StartMinute:
            return formatMinute(stored);
        default:
            return stored;
    }
}

QString storedValue(Column column, const QString& shown) {
    switch (column) {
        case Column::Process:
            return shown == kDo ? QStringLiteral("0") : QStringLiteral("1");
        case Column::Subfolder:
            return shown == kDoNot ? QStringLiteral("0") : QStringLiteral("1");
        case Column::Recycle:
            return shown == kNoTrash ? QStringLiteral("0") : QStringLiteral("1");
        default:
            return shown;
    }
}

QStringList processEntries() {
    return {kDo, kDoNot};
}
QStringList unitEntries() {
    return {QStringLiteral("Byte"), QStringLiteral("KByte"), QStringLiteral("MByte"), QStringLiteral("GByte")};
}
QStringList comparisonEntries() {
    return {QStringLiteral("以上"), QStringLiteral("同一"), QStringLiteral("以下")};
}

}  // namespace kolvex
