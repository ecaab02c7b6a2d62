#include "operations/RunReport.h"

#include "operations/Framework.h"
#include "platform/NativeNames.h"
#include "platform/PathNames.h"

namespace kolvex {

RunReport::RunReport(const OperationContext& context, QString processName, QString folder, QStringView detailSuffix)
    : m_context(context),
      m_processName(std::move(processName)),
      m_folder(readableName(folder)),
      m_detailSuffix(detailSuffix.toString()) {}

void RunReport::itemDone(const QString& name, const QString& path, Lead lead) {
    ++m_count;
    detail(name, path, lead);
}

void RunReport::detail(const QString& name, const QString& path, Lead lead) const {
    if (!m_context.reportEachItem)
        return;
    // Rows are text for people and history files: bytes of a name that are no UTF-8 show as U+FFFD.
    const QString shown = readableName(name);
    const QString text = lead == Lead::IdeographicSpace ? QString(QChar(0x3000)) + shown + m_detailSuffix
                                                        : shown + m_detailSuffix;
    m_context.sink.AppendResult(m_processName, text, readableName(path), true);
}

bool RunReport::deleteItem(const QString& name, const QString& path, const QString& recycleFlag, bool isFolder,
                           Lead lead, const OpenFolder* within) {
    if (!F_DeleteItem(m_context, path, recycleFlag, isFolder, within))
        return false;
    itemDone(name, path, lead);
    return true;
}

void RunReport::deleteFilesInOrder(const QStringList& paths, const QString& recycleFlag) {
    for (const QString& path : paths) {
        if (takeStopRequest(m_context))
            return;
        deleteItem(lastPathPart(path), path, recycleFlag, false);
    }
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
