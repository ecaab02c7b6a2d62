#include "operations/RunReport.h"

#include "platform/NativeNames.h"

namespace kolvex {

RunReport::RunReport(const OperationContext& context, QString processName, QString folder, QStringView detailSuffix)
    : m_context(context),
      m_processName(std::move(processName)),
      m_folder(readableName(folder)),
      m_detailSuffix(detailSuffix.toString()),
      m_listsItems(context.sink.listsItems()) {}

void RunReport::itemDone(const QString& name, const QString& path, Lead lead) {
    ++m_count;
    if (m_context.progress)
        m_context.progress->fetch_add(1, std::memory_order_relaxed);
    detail(name, path, lead);
}

void RunReport::uncountedDone(const QString& name, const QString& path) const {
    if (m_context.progress)
        m_context.progress->fetch_add(1, std::memory_order_relaxed);
    detail(name, path, Lead::IdeographicSpace);
}

void RunReport::detail(const QString& name, const QString& path, Lead lead) const {
    if (m_context.reportEachItem)
        detailRow(name, path, lead, m_detailSuffix);
}

void RunReport::warning(const QString& name, const QString& path, QStringView suffix) const {
    if (!m_context.logOnlyDeleted)
        detailRow(name, path, Lead::IdeographicSpace, suffix.toString());
}

void RunReport::detailRow(const QString& name, const QString& path, Lead lead, const QString& suffix) const {
    // Rows are text for people and history files: bytes of a name that are no UTF-8 show as U+FFFD.
    const QString shown = readableName(name);
    const QString text = lead == Lead::IdeographicSpace ? QString(QChar(0x3000)) + shown + suffix : shown + suffix;
    m_context.sink.AppendResult(m_processName, text, readableName(path), true);
}

bool RunReport::deleteFilesInOrder(const OpenFolder& folder, const QList<ChosenFile>& files,
                                   const QString& recycleFlag) {
    for (const ChosenFile& chosen : files) {
        if (takeStopRequest(m_context))
            return false;
        if (chosen.original &&
            !m_context.fileSystem.unchangedIn(folder, chosen.original->Name, chosen.original->state)) {
            keptChanged(chosen.file->Name, chosen.file->Path());
            continue;
        }
        deleteFile(folder, *chosen.file, recycleFlag, [&chosen] { return chosen.reason; });
    }
    return true;
}

void RunReport::listDeletion(const QString& path, bool isFolder, qint64 bytes, qint64 modifiedSecs,
                             const QString& recycleFlag, const QString& reason) const {
    const auto action = recycleFlag == u"1" ? ActedItem::Action::Trash : ActedItem::Action::Delete;
    m_context.sink.itemActed({m_processName, action, path, isFolder, bytes, modifiedSecs, reason, {}});
}

void RunReport::listTransfer(const QString& path, bool isFolder, qint64 bytes, qint64 modifiedSecs,
                             const QString& reason, const QString& target) const {
    m_context.sink.itemActed(
        {m_processName, ActedItem::Action::Transfer, path, isFolder, bytes, modifiedSecs, reason, target});
}

void RunReport::notice(QStringView text) const {
    if (!m_context.logOnlyDeleted)
        noticeAlways(text);
}

void RunReport::noticeAlways(QStringView text) const {
    m_context.sink.AppendResult(m_processName, text.toString(), m_folder, false);
}

void RunReport::summary(QStringView text) const {
    if (m_context.logOnlyDeleted && m_count == 0)
        return;
    m_context.sink.AppendResult(m_processName, QString::number(m_count).append(text), m_folder, false);
}

}  // namespace kolvex
