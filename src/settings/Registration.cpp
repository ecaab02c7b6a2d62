/*
 * Turns a code's TAB-joined stored lists into one Registration per folder element, each field
 * taken from the element at the same index. Numbers are rounded into 64-bit values, clamped when
 * beyond range and marked unreadable when they are no number. The second overload rebuilds the
 * registrations of every code in a Settings.
 */
#include "settings/Registration.h"

#include "settings/SettingNumber.h"
#include "settings/Settings.h"

#include <cmath>
#include <functional>
#include <limits>

namespace kolvex {

// A text such as "1e3" fails parseNumber and becomes unreadable, so its value() throws only when
// first needed; "12.5" rounds to 13 before any clamping.
Element<qint64> wholeNumberElement(const QString& text) {
    const std::optional<double> number = parseNumber(text);
    if (!number)
        return Element<qint64>::unreadable();
    constexpr double kBeyond = 9223372036854775808.0;  // 2^63, the first double that no qint64 holds
    const double whole = roundedWhole(*number);
    // The comparison stays in double before any cast, since converting a double at or beyond 2^63
    // to qint64 is undefined; an infinite parse result clamps here too.
    if (whole >= kBeyond)
        return std::numeric_limits<qint64>::max();
    if (whole <= -kBeyond)
        return std::numeric_limits<qint64>::min();
    return qint64(whole);
}

QList<Registration> parseRegistrations(OperationCode code, const OperationSettings& record) {
    // For TR the emptiness test is on the sources (MTPATH) while the count comes from the
    // destinations (SKPATH), so an empty MTPATH yields no registrations even when SKPATH has
    // elements.
    const bool transfer = code == OperationCode::TR;
    if ((transfer ? record.MTPATH : record.PATH).isEmpty())
        return {};
    const QStringList folders = splitList(transfer ? record.SKPATH : record.PATH);
    // The folder count fixes the registration count; extra elements of any other list are ignored.
    QList<Registration> registrations(folders.size());
    for (qsizetype i = 0; i < folders.size(); ++i) registrations[i].folder = folders.at(i);

    const auto text = [](Element<QString> Registration::*member) {
        return [member](Registration& r, const QString& element) { r.*member = element; };
    };
    // A flag is true only on an exact match, so PRO "0" is active while "1", "" or " 0" are not.
    const auto flag = [](Element<bool> Registration::*member, const char16_t* on) {
        return [member, on](Registration& r, const QString& element) { r.*member = element == QStringView(on); };
    };
    const auto number = [](Element<qint64> Registration::*member) {
        return [member](Registration& r, const QString& element) { r.*member = wholeNumberElement(element); };
    };
    struct List {
        const QString& joined;
        std::function<void(Registration&, const QString&)> read;
        bool mayBeStoredEmpty;
    };
    const List lists[] = {
        {record.MTPATH, text(&Registration::source), false},
        {record.PRO, flag(&Registration::active, u"0"), false},  // "0" is the active one
        {record.TIME, number(&Registration::startMinute), false},
        {record.INT, number(&Registration::interval), false},
        {record.SUB, flag(&Registration::subfolders, u"1"), false},
        {record.TRANS, flag(&Registration::toTrash, u"1"), true},
        {record.SIZE, text(&Registration::size), false},
        {record.UNI, text(&Registration::unit), false},
        {record.JUB, text(&Registration::judgement), false},
        {record.KEY, text(&Registration::keywords), false},
        {record.TYPE, text(&Registration::extensions), false},
        {record.DATE, text(&Registration::days), true},
    };
    for (const List& list : lists) {
        // splitList gives no elements for empty text, so without this every registration would
        // stay missing; with TRANS "" and three folders each gets toTrash false, and DATE "" gives
        // each an empty days.
        const bool emptyForAll = list.mayBeStoredEmpty && list.joined.isEmpty();
        const QStringList elements = splitList(list.joined);
        for (qsizetype i = 0; i < registrations.size(); ++i) {
            // A list shorter than the folder list leaves the later registrations' fields missing,
            // as with TIME "5" and two folders leaving registration 1's start minute missing.
            if (emptyForAll)
                list.read(registrations[i], QString());
            else if (i < elements.size())
                list.read(registrations[i], elements.at(i));
        }
    }
    return registrations;
}

// The lists are replaced wholesale, so every registration's run state returns to its default
// phase, Unknown.
void parseRegistrations(Settings& settings) {
    for (OperationCode code : kAllOperationCodes)
        settings[code].registrations = parseRegistrations(code, settings[code]);
}

}  // namespace kolvex
