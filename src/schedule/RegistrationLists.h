#pragma once

#include "settings/Settings.h"

#include <QStringList>

namespace kolvex {

// The per-registration lists of one code, split at TAB; element i of each belongs to
// registration i. Lists a code does not have stay empty.
struct RegistrationLists {
    QStringList folder;  // PATH; TR: the destinations (SKPATH), which set the count
    QStringList sub;
    QStringList pro;
    QStringList trans;
    QStringList size;
    QStringList uni;
    QStringList jub;
    QStringList source;  // TR: MTPATH
    QStringList key;
    QStringList type;
    QStringList date;

    qsizetype count() const { return folder.size(); }
};

// Element i of a list; a list too short for the registration is a damaged setting and throws
// KolvexError.
const QString& elementAt(const QStringList& list, qsizetype i);
// A list that may be stored empty (TRANS, DATE, Started, LastRun): one empty element per
// registration when it is.
QStringList perRegistration(const QString& joined, qsizetype count);

// The lists of one code as the scheduler queues them.
RegistrationLists registrationLists(const OperationSettings& record, OperationCode code);
// The lists a run-now command queues: for WF, FF, EM, EX and BL the code's registrations
// followed by the common-folder (CM) ones.
RegistrationLists runNowLists(const Settings& settings, OperationCode code);

}  // namespace kolvex
