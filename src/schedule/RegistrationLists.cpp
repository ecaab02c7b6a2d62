/*
 * Turns an operation's settings record into per-field lists, one element per registration, by
 * splitting each stored text. For the run-now commands it merges a code's own record with the
 * common-folder record when both hold folders.
 */
#include "schedule/RegistrationLists.h"

#include "platform/Failure.h"

#include <algorithm>

namespace kolvex {
namespace {

bool sharesCommonFolders(OperationCode code) {
    return std::find(kCommonFolderCodes.begin(), kCommonFolderCodes.end(), code) != kCommonFolderCodes.end();
}

// The two codes' lists joined as texts, so that each registration keeps its own elements even
// when one side stores a list empty.
RegistrationLists joined(const OperationSettings& own, const OperationSettings& common) {
    const auto join = [](const QString& a, const QString& b) { return splitList(a + u'\t' + b); };
    // An empty TRANS is first widened to one empty element per folder of its own record, so the
    // own and common parts each line up with their PATH counts.
    const auto trans = [](const OperationSettings& r) {
        return joinList(perRegistration(r.TRANS, splitList(r.PATH).size()));
    };
    RegistrationLists lists;
    lists.folder = join(own.PATH, common.PATH);
    lists.pro = join(own.PRO, common.PRO);
    lists.sub = join(own.SUB, common.SUB);
    lists.trans = join(trans(own), trans(common));
    return lists;
}

}  // namespace

const QString& elementAt(const QStringList& list, qsizetype i) {
    if (i < 0 || i >= list.size())
        throw KolvexError(FailureKind::OutOfRange);
    return list.at(i);
}

QStringList perRegistration(const QString& joinedText, qsizetype count) {
    // An empty text gives one empty string per registration: three folders and an empty DATE give
    // three empty dates, so index lookups still succeed.
    if (joinedText.isEmpty())
        return QStringList(count, QString());
    return splitList(joinedText);
}

RegistrationLists registrationLists(const OperationSettings& record, OperationCode code) {
    RegistrationLists lists;
    // TR takes its folders from SKPATH. Only trans and date are padded to this count; the other
    // fields are split as stored.
    lists.folder = splitList(code == OperationCode::TR ? record.SKPATH : record.PATH);
    const qsizetype count = lists.folder.size();
    lists.sub = splitList(record.SUB);
    lists.pro = splitList(record.PRO);
    lists.trans = perRegistration(record.TRANS, count);
    lists.size = splitList(record.SIZE);
    lists.uni = splitList(record.UNI);
    lists.jub = splitList(record.JUB);
    lists.source = splitList(record.MTPATH);
    lists.key = splitList(record.KEY);
    lists.type = splitList(record.TYPE);
    lists.date = perRegistration(record.DATE, count);
    return lists;
}

RegistrationLists runNowLists(const Settings& settings, OperationCode code) {
    // Such a code has no common folders; TR counts as having none when MTPATH is empty.
    if (!sharesCommonFolders(code)) {
        const OperationSettings& record = settings[code];
        const bool none = code == OperationCode::TR ? record.MTPATH.isEmpty() : record.PATH.isEmpty();
        return none ? RegistrationLists{} : registrationLists(record, code);
    }
    const OperationSettings& own = settings[code];
    const OperationSettings& common = settings[OperationCode::CM];
    // When both records hold folders, only folder, pro, sub and trans are filled. When only one
    // does, that record alone is used, with the common one read as CM.
    if (!own.PATH.isEmpty() && !common.PATH.isEmpty())
        return joined(own, common);
    if (!own.PATH.isEmpty())
        return registrationLists(own, code);
    if (!common.PATH.isEmpty())
        return registrationLists(common, OperationCode::CM);
    return {};
}

}  // namespace kolvex
