#include "schedule/Queuer.h"

#include "platform/ErrorLogLabels.h"
#include "platform/PathNames.h"
#include "platform/ProtectedFolders.h"

#include <algorithm>

namespace kolvex {
namespace {

constexpr QLatin1StringView kModule = ErrorLogLabel::frmMain;

}  // namespace

QList<OperationCode> queuedCodes(OperationCode code) {
    if (code == OperationCode::CM)
        return QList<OperationCode>(kCommonFolderCodes.begin(), kCommonFolderCodes.end());
    return {code};
}

QueueEntry RegistrationWalk::makeEntry(OperationCode code, const Registration& registration, const QString& folder,
                                       const ItemState& state) const {
    const QString& registered = registration.folder.value();
    const bool isSubfolder = withoutTrailingSlash(folder) != withoutTrailingSlash(registered);
    return QueueEntry{
        m_clock.now(), code, argumentsFor(code, registration, folder), false, isSubfolder ? registered : QString(),
        state};
}

QList<DirEntry> RegistrationWalk::subfolders(const QString& folder) const {
    const auto found = m_fileSystem.listFolders(folder);
    if (!found)
        throw KolvexError(FailureKind::PathAccess);
    return *found;
}

QList<QueueEntry> RegistrationWalk::entries(OperationCode code, const Registration& registration,
                                            const Element<qint64>& depthLimit) const {
    QList<QueueEntry> batch;
    m_errorLog.guard(kModule, ErrorLogLabel::S_SetSyoriList, [&] {
        const bool isTransfer = code == OperationCode::TR;
        const QString& folder = registration.folder.value();
        const QString& mustExist = isTransfer ? registration.source.value() : folder;
        if (!isSystemPath(folder) || !isSystemPath(mustExist))
            throw KolvexError(FailureKind::PathAccess);  // a damaged registration
        if (!m_fileSystem.folderExists(mustExist))
            return;
        if (!registration.active.value())
            return;  // inactive
        // A transfer's destination may not be there yet; it is made when the run starts.
        const std::unique_ptr<OpenFolder> open = isTransfer ? nullptr : m_fileSystem.openFolder(folder);
        const std::optional<ItemState> state = open ? m_fileSystem.stateOf(*open) : std::nullopt;
        batch.append(makeEntry(code, registration, folder, state.value_or(ItemState())));
        if (isTransfer || !registration.subfolders.value())
            return;
        // Read once: a damaged limit is one failure of the registration, not one per subfolder.
        const qint64 limit = depthLimit.value();
        for (const DirEntry& sub : subfolders(folder)) walkSubfolder(code, sub, registration, {1, limit}, batch);
    });
    return batch;  // what was gathered before a failure stays
}

// Level 1 is a direct subfolder of the registered folder. Nothing below the depth limit is
// ever queued, so the walk does not go there.
void RegistrationWalk::walkSubfolder(OperationCode code, const DirEntry& folder, const Registration& registration,
                                     Depth depth, QList<QueueEntry>& batch) const {
    m_errorLog.guard(kModule, ErrorLogLabel::S_SetSyoriList_Sub, [&] {
        if (depth.limit != 0 && depth.level - 1 >= depth.limit)
            return;
        if (!m_fileSystem.folderExists(folder.path))
            return;
        batch.append(makeEntry(code, registration, folder.path, folder.state));
        for (const DirEntry& sub : subfolders(folder.path))
            walkSubfolder(code, sub, registration, {depth.level + 1, depth.limit}, batch);
    });
}

// A registration that would delete in, or transfer out of, a protected folder (a settings file
// can hold one that the options dialog refuses) queues nothing; the refusal is an error-log line.
void Queuer::queueRegistration(OperationCode code, const Registration& registration) {
    const bool refused = !m_context.errorLog.guard(kModule, ErrorLogLabel::S_SetSyoriList, [&] {
        const QString& actedIn = (code == OperationCode::TR ? registration.source : registration.folder).value();
        if (isProtectedFolder(actedIn, m_context.userFolder))
            throw KolvexError(FailureKind::PermissionDenied);
    });
    if (!refused)
        m_queue.append(m_walk.entries(code, registration, m_context.settings().system.subfolderDepth));
}

void Queuer::queueAllOf(OperationCode code) {
    m_context.errorLog.guard(kModule, ErrorLogLabel::S_SetList, [&] {
        const Settings& settings = m_context.settings();
        for (const Registration& registration : settings[code].registrations) queueRegistration(code, registration);
        if (std::find(kCommonFolderCodes.begin(), kCommonFolderCodes.end(), code) != kCommonFolderCodes.end())
            for (const Registration& registration : settings[OperationCode::CM].registrations)
                queueRegistration(code, registration);
    });
}

}  // namespace kolvex
