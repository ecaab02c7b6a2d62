/*
 * Checks a registration entered in the edit pane and converts it to and from a row of the page's
 * list. checkInput fills some empty fields with defaults in place and returns the first failure it
 * finds, together with the field to focus. rowFromInput and inputFromRow both walk
 * pageColumns(code), so a row's cells line up with that page's columns. checkDepth checks a
 * subfolder depth text on its own.
 */
#include "ui/options/RegistrationInput.h"

#include "platform/PathNames.h"
#include "platform/Translation.h"
#include "ui/options/NumericText.h"
#include "ui/options/RegistrationColumns.h"

namespace kolvex {
namespace {

// The text a column takes from the input, as the list shows it.
QString cellFromInput(Column column, const RegistrationInput& input) {
    // Folder and Destination both read input.folder, because the one folder field is the
    // destination on TR. Folders get a trailing slash, and the start minute is formatted as the
    // list shows it.
    switch (column) {
        case Column::Folder:
        case Column::Destination:
            return withTrailingSlash(input.folder);
        case Column::Source:
            return withTrailingSlash(input.source);
        case Column::Keyword:
            return input.keyword;
        case Column::Extension:
            return input.extension;
        case Column::Process:
            return input.process;
        case Column::StartMinute:
            return formatMinute(input.startMinute);
        case Column::Interval:
            return input.interval;
        case Column::Subfolder:
            return flagCell(Column::Subfolder, input.subfolders);
        case Column::Recycle:
            return flagCell(Column::Recycle, input.recycle);
        case Column::Days:
            return input.days;
        case Column::Size:
            return input.size;
        case Column::Unit:
            return input.unit;
        case Column::Comparison:
            return input.comparison;
    }
    // Reached only for a value outside the enum.
    return {};
}

std::optional<ValidationFailure> fail(const QString& message, EditField field) {
    return ValidationFailure{message, field};
}

}  // namespace

// Returns at the first failure, so only one field is reported at a time. input is changed in
// place: TR's empty keyword and extension become "*", and PK's empty days become "0", even when a
// later check then fails.
std::optional<ValidationFailure> checkInput(OperationCode code, RegistrationInput& input) {
    const QString star = QStringLiteral("*");
    if (code == OperationCode::TR) {
        if (input.keyword.isEmpty())
            input.keyword = star;
        if (input.extension.isEmpty())
            input.extension = star;
        if (input.source.isEmpty())
            return fail(QCoreApplication::translate("Options", "転送元フォルダを指定して下さい。"), EditField::Source);
    }
    if (code == OperationCode::SZ) {
        if (input.size.isEmpty())
            return fail(QCoreApplication::translate("Options", "対象サイズを指定して下さい。"), EditField::Size);
        if (input.unit.isEmpty())
            return fail(QCoreApplication::translate("Options", "対象サイズを指定して下さい。"), EditField::Unit);
        if (input.comparison.isEmpty())
            return fail(QCoreApplication::translate("Options", "対象サイズを指定して下さい。"), EditField::Comparison);
    }
    if (input.folder.isEmpty())
        return fail(QCoreApplication::translate("Options", "フォルダを指定して下さい。"), EditField::Folder);
    if (input.process.isEmpty())
        return fail(QCoreApplication::translate("Options", "処理を指定して下さい。"), EditField::Process);
    if (input.startMinute.isEmpty())
        return fail(QCoreApplication::translate("Options", "初期起動時間を指定して下さい。"), EditField::StartMinute);
    const std::optional<double> minute = parseNumber(input.startMinute);
    if (!minute)
        return fail(QCoreApplication::translate("Options", "初期起動時間には数字を入力して下さい。"),
                    EditField::StartMinute);
    // The range is tested on roundedWhole of the parsed value, so a number passes when its rounded
    // whole lies from 0 to 59.
    if (roundedWhole(*minute) >= 60 || roundedWhole(*minute) < 0)
        return fail(QCoreApplication::translate("Options", "初期起動時間は00～59の間で指定してください。"),
                    EditField::StartMinute);
    if (input.interval.isEmpty())
        return fail(QCoreApplication::translate("Options", "実行間隔を指定して下さい。"), EditField::Interval);
    // The interval is only checked to be a number; no range is tested here.
    if (!parseNumber(input.interval))
        return fail(QCoreApplication::translate("Options", "実行間隔には数字を入力して下さい。"), EditField::Interval);
    if (code == OperationCode::PK) {
        if (input.days.isEmpty())
            input.days = QStringLiteral("0");
        if (!parseNumber(input.days))
            return fail(QCoreApplication::translate("Options", "削除日付には数字を入力して下さい。"), EditField::Days);
    }
    return std::nullopt;
}

// One cell per column of pageColumns(code), in that order. PK, for example, gives seven cells, and
// the last holds the days text.
RegistrationRow rowFromInput(OperationCode code, const RegistrationInput& input) {
    RegistrationRow row;
    for (Column column : pageColumns(code)) row.cells.append(cellFromInput(column, input));
    return row;
}

RegistrationInput inputFromRow(OperationCode code, const RegistrationRow& row) {
    RegistrationInput input;
    const QList<Column> columns = pageColumns(code);
    for (qsizetype c = 0; c < columns.size(); ++c) {
        // QList::value gives an empty string for a missing cell, so a short row leaves the later
        // texts empty and the flags false instead of failing.
        const QString cell = row.cells.value(c);
        switch (columns[c]) {
            case Column::Folder:
            case Column::Destination:
                input.folder = cell;
                break;
            case Column::Source:
                input.source = cell;
                break;
            case Column::Keyword:
                input.keyword = cell;
                break;
            case Column::Extension:
                input.extension = cell;
                break;
            case Column::Process:
                input.process = cell;
                break;
            case Column::StartMinute:
                input.startMinute = cell;
                break;
            case Column::Interval:
                input.interval = cell;
                break;
            case Column::Subfolder:
                // The flags come from cellFlag, which compares the cell with the ticked text.
                // Folder cells keep the trailing slash that rowFromInput added.
                input.subfolders = cellFlag(Column::Subfolder, cell);
                break;
            case Column::Recycle:
                input.recycle = cellFlag(Column::Recycle, cell);
                break;
            case Column::Days:
                input.days = cell;
                break;
            case Column::Size:
                input.size = cell;
                break;
            case Column::Unit:
                input.unit = cell;
                break;
            case Column::Comparison:
                input.comparison = cell;
                break;
        }
    }
    return input;
}

// Returns the message to show, or nullopt when the text is a number whose roundedWhole lies from 0
// to 128. "0" and "128" pass; "129" fails.
std::optional<QString> checkDepth(const QString& depth) {
    const std::optional<double> value = parseNumber(depth);
    if (!value)
        return QCoreApplication::translate("Options", "サブフォルダ階層は数字で入力してください。");
    if (roundedWhole(*value) > 128 || roundedWhole(*value) < 0)
        return QCoreApplication::translate("Options", "サブフォルダ階層は0～128までで入力してください。");
    return std::nullopt;
}

}  // namespace kolvex
