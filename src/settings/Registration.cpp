#include "settings/Registration.h"

#include "platform/Failure.h"
#include "settings/Settings.h"

namespace kolvex {

const QString& textOf(const ListElement& element) {
    if (!element)
        throw KolvexError(FailureKind::OutOfRange);
    return *element;
}

QList<Registration> parseRegistrations(OperationCode code, const OperationSettings& record) {
    const bool transfer = code == OperationCode::TR;
    if ((transfer ? record.MTPATH : record.PATH).isEmpty())
        return {};
    const QStringList folders = splitList(transfer ? record.SKPATH : record.PATH);
    QList<Registration> registrations(folders.size());
    for (qsizetype i = 0; i < folders.size(); ++i) registrations[i].folder = folders.at(i);

    struct List {
        ListElement Registration::*member;
        const QString& joined;
        bool mayBeStoredEmpty;
    };
    const List lists[] = {
        {&Registration::source, record.MTPATH, false},   {&Registration::pro, record.PRO, false},
        {&Registration::time, record.TIME, false},       {&Registration::interval, record.INT, false},
        {&Registration::sub, record.SUB, false},         {&Registration::trans, record.TRANS, true},
        {&Registration::size, record.SIZE, false},       {&Registration::unit, record.UNI, false},
        {&Registration::judgement, record.JUB, false},   {&Registration::keywords, record.KEY, false},
        {&Registration::extensions, record.TYPE, false}, {&Registration::days, record.DATE, true},
    };
    for (const List& list : lists) {
        const bool emptyForAll = list.mayBeStoredEmpty && list.joined.isEmpty();
        const QStringList elements = splitList(list.joined);
        for (qsizetype i = 0; i < registrations.size(); ++i) {
            if (emptyForAll)
                registrations[i].*list.member = QString();
            else if (i < elements.size())
                registrations[i].*list.member = elements.at(i);
        }
    }
    return registrations;
}

void parseRegistrations(Settings& settings) {
    for (OperationCode code : kAllOperationCodes)
        settings[code].registrations = parseRegistrations(code, settings[code]);
}

}  // namespace kolvex
