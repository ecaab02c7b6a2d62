#include "schedule/Queuer.h"

#include "platform/ErrorLogLabels.h"
#include "platform/NativeNames.h"
#include "platform/PathNames.h"

namespace kolvex {
namespace {

constexpr QLatin1StringView kModule = ErrorLogLabel::frmMain;
const QString kBlank(1, u' ');

// SYS_SUB as a number; empty means no limit.
int depthLimit(const QString& text) {
    if (text.trimmed().isEmpty())
        return 0;
    bool ok = false;
    const int limit = text.trimmed().toInt(&ok);
    if (!ok)
        throw KolvexError(FailureKind::TypeMismatch);
    return limit;
}

}  // namespace

QueueEntry Queuer::makeEntry(const QString& name, const RegistrationLists& lists, qsizetype i,
                             const QString& folder) const {
    QueueEntry entry;
    entry.added = m_context.clock.now().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
    entry.name = name;
    entry.state = waitingState();
    switch (codeFromOperationName(name).value_or(OperationCode::WF)) {
    case OperationCode::TR:
        entry.info = QStringLiteral("キーワード：") + elementAt(lists.key, i);
        entry.values = {folder, elementAt(lists.source, i), elementAt(lists.key, i), elementAt(lists.type, i), kBlank};
        return entry;
    case OperationCode::SZ:
        entry.info = elementAt(lists.size, i) + elementAt(lists.uni, i) + elementAt(lists.jub, i);
        entry.values = {folder, elementAt(lists.trans, i), elementAt(lists.size, i), elementAt(lists.uni, i),
                        elementAt(lists.jub, i)};
        return entry;
    case OperationCode::PK: {
        const QString& days = elementAt(lists.date, i);
        entry.info = QStringLiteral("削除日付：") + (days.isEmpty() ? QStringLiteral("0") : days);
        entry.values = {folder, elementAt(lists.trans, i), days, kBlank, kBlank};
        return entry;
    }
    default:
        entry.info = QStringLiteral("フォルダ：") + readableName(lastPathPart(folder));
        entry.values = {folder, elementAt(lists.trans, i), kBlank, kBlank, kBlank};
        return entry;
    }
}

QList<QString> Queuer::subfolders(const QString& folder) const {
    const auto found = m_context.fileSystem.listFolders(folder);
    if (!found)
        throw KolvexError(FailureKind::PathAccess);
    QList<QString> paths;
    paths.reserve(found->size());
    for (const DirEntry& entry : *found)
        paths.append(entry.path);
    return paths;
}

void Queuer::S_SetSyoriList(const QString& name, const RegistrationLists& lists, qsizetype i) {
    QList<QueueEntry> batch;
    m_context.errorLog.guard(kModule, ErrorLogLabel::S_SetSyoriList, [&] {
        const bool isTransfer = codeFromOperationName(name) == OperationCode::TR;
        const QString& folder = elementAt(lists.folder, i);
        if (!m_context.fileSystem.folderExists(isTransfer ? elementAt(lists.source, i) : folder))
            return;
        if (elementAt(lists.pro, i) != QStringLiteral("0"))
            return;  // inactive
        batch.append(makeEntry(name, lists, i, folder));
        if (isTransfer || elementAt(lists.sub, i) != QStringLiteral("1"))
            return;
        // Read once: a damaged limit is one failure of the registration, not one per subfolder.
        const int limit = depthLimit(m_context.settings().system.SYS_SUB);
        for (const QString& path : subfolders(folder))
            S_SetSyoriList_Sub(name, path, lists, i, {1, limit}, batch);
    });
    m_queue.append(batch);  // what was gathered before a failure stays
}

// Level 1 is a direct subfolder of the registered folder. Nothing below the depth limit is
// ever queued, so the walk does not go there.
void Queuer::S_SetSyoriList_Sub(const QString& name, const QString& path, const RegistrationLists& lists,
                                qsizetype i, Depth depth, QList<QueueEntry>& batch) {
    m_context.errorLog.guard(kModule, ErrorLogLabel::S_SetSyoriList_Sub, [&] {
        if (depth.limit != 0 && depth.level - 1 >= depth.limit)
            return;
        if (!m_context.fileSystem.folderExists(path))
            return;
        batch.append(makeEntry(name, lists, i, path));
        for (const QString& sub : subfolders(path))
            S_SetSyoriList_Sub(name, sub, lists, i, {depth.level + 1, depth.limit}, batch);
    });
}

void Queuer::S_SetList(const QString& name) {
    m_context.errorLog.guard(kModule, ErrorLogLabel::S_SetList, [&] {
        const auto code = codeFromOperationName(name);
        if (!code)
            throw KolvexError(FailureKind::InvalidArgument);
        const RegistrationLists lists = runNowLists(m_context.settings(), *code);
        for (qsizetype i = 0; i < lists.count(); ++i)
            S_SetSyoriList(name, lists, i);
    });
}

}  // namespace kolvex
