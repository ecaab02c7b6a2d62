/*
 * Maps each registration list column to its header, to the OperationSettings list it shows, and
 * between stored and shown cell text. pageColumns fixes the left-to-right order of a page, and
 * RegistrationInput relies on that order to place cells. shownValue and storedValue convert flag
 * and comparison cells both ways. Both directions use the same translated words, so a stored value
 * that is shown and then read back returns as itself.
 */
#include "ui/options/RegistrationColumns.h"

#include "platform/Translation.h"
#include "settings/SizeJudgement.h"
#include "ui/options/NumericText.h"

namespace kolvex {
namespace {

// The shown texts of the flag columns. The lists hold them as shown; storedValue turns them back
// into the stored "0" and "1", by which everything is decided.
QString doText() {
    return QCoreApplication::translate("Options", "する");
}
QString doNotText() {
    return QCoreApplication::translate("Options", "しない");
}
QString trashText() {
    return QCoreApplication::translate("Options", "入れる");
}
QString noTrashText() {
    return QCoreApplication::translate("Options", "入れない");
}

}  // namespace

// Every page but TR starts with the six common columns. PK adds Days, and SZ adds Size, Unit and
// Comparison, giving SZ nine columns. TR has its own seven, in its own order.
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
            return QCoreApplication::translate("Options", "実行フォルダ");
        case Column::Keyword:
            return QCoreApplication::translate("Options", "転送キーワード");
        case Column::Extension:
            return QCoreApplication::translate("Options", "拡張子");
        case Column::Source:
            return QCoreApplication::translate("Options", "転送元フォルダ");
        case Column::Destination:
            return QCoreApplication::translate("Options", "転送先フォルダ");
        case Column::Process:
            return QCoreApplication::translate("Options", "処理");
        case Column::StartMinute:
            return QCoreApplication::translate("Options", "初期起動時間");
        case Column::Interval:
            return QCoreApplication::translate("Options", "実行間隔");
        case Column::Subfolder:
            return QCoreApplication::translate("Options", "サブフォルダ");
        case Column::Recycle:
            return QCoreApplication::translate("Options", "ゴミ箱");
        case Column::Days:
            return QCoreApplication::translate("Options", "削除日付");
        case Column::Size:
            return QCoreApplication::translate("Options", "サイズ");
        case Column::Unit:
            return QCoreApplication::translate("Options", "単位");
        case Column::Comparison:
            return QCoreApplication::translate("Options", "判定");
    }
    // Reached only for a value outside the enum, which gets an empty header.
    return {};
}

bool isFolderColumn(Column column) {
    return column == Column::Folder || column == Column::Source || column == Column::Destination;
}

// Returns a pointer to member, so a caller reads the list as settings.*columnList(column). A value
// outside the enum falls back to PATH.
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
            return stored == QStringLiteral("0") ? doText() : doNotText();
        case Column::Subfolder:
            // Subfolder and Recycle are not inverted. "1" shows the ticked text, and anything
            // else, an empty string included, shows the unticked one.
            return stored == QStringLiteral("1") ? doText() : doNotText();
        case Column::Recycle:
            return stored == QStringLiteral("1") ? trashText() : noTrashText();
        // The start minute is shown through formatMinute and the comparison through judgementText.
        // Days, size, unit, interval and the folder and text columns show the stored text
        // unchanged.
        case Column::StartMinute:
            return formatMinute(stored);
        case Column::Comparison:
            return judgementText(stored);
        default:
            return stored;
    }
}

// Each flag test names one text and sends every other text to the remaining value. An unknown
// shown text therefore stores as "1" in Process, Subfolder and Recycle alike, and する in Process
// stores as "0".
QString storedValue(Column column, const QString& shown) {
    switch (column) {
        case Column::Process:
            return shown == doText() ? QStringLiteral("0") : QStringLiteral("1");
        case Column::Subfolder:
            return shown == doNotText() ? QStringLiteral("0") : QStringLiteral("1");
        case Column::Recycle:
            return shown == noTrashText() ? QStringLiteral("0") : QStringLiteral("1");
        case Column::Comparison:
            return storedJudgement(shown);
        default:
            return shown;
    }
}

// Built through shownValue with "1" or "0", so the checkbox state and the list cell share one text
// per state.
QString flagCell(Column column, bool ticked) {
    return shownValue(column, ticked ? QStringLiteral("1") : QStringLiteral("0"));
}

// Matches the ticked text exactly, so cellFlag(c, flagCell(c, b)) gives back b for both Subfolder
// and Recycle.
bool cellFlag(Column column, const QString& shown) {
    return shown == flagCell(column, true);
}

QStringList processEntries() {
    return {doText(), doNotText()};
}
// Units are not translated. The unit column shows its stored text unchanged, so these entries are
// the stored values themselves.
QStringList unitEntries() {
    return {QStringLiteral("Byte"), QStringLiteral("KByte"), QStringLiteral("MByte"), QStringLiteral("GByte")};
}
// Built in storedJudgements' order through the same judgementText that shownValue uses, so each
// entry equals the cell shown for its stored value.
QStringList comparisonEntries() {
    QStringList entries;
    for (const QString& stored : storedJudgements()) entries.append(judgementText(stored));
    return entries;
}

}  // namespace kolvex
