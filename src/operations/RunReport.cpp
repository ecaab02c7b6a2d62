/*
 * Writes one run's rows and preview listings through the context's sink. The constructor fixes the
 * process name, the folder as rows show it, the translated detail text and whether the sink lists
 * items. itemDone counts an item and advances progress. detail, warning, notice and summary each
 * check the context's log switches before a row is written. deleteFilesInOrder drives deleteFile
 * over a chosen list.
 */
#include "operations/RunReport.h"

#include "platform/NativeNames.h"

namespace kolvex {

RunReport::RunReport(const OperationContext& context, QString processName, QString folder, const char* detailText)
    : m_context(context),
      m_processName(std::move(processName)),
      m_folder(readableName(folder)),
      m_detailText(QCoreApplication::translate("Results", detailText)),
      m_listsItems(context.sink.listsItems()) {}

void RunReport::itemDone(const QString& name, const QString& path, Lead lead) {
    ++m_count;
    // The shared counter only feeds a display, so a relaxed add is enough.
    if (m_context.progress)
        m_context.progress->fetch_add(1, std::memory_order_relaxed);
    detail(name, path, lead);
}

// m_count is not touched here, so such an item is not in the summary's %n.
void RunReport::uncountedDone(const QString& name, const QString& path) const {
    if (m_context.progress)
        m_context.progress->fetch_add(1, std::memory_order_relaxed);
    detail(name, path, Lead::IdeographicSpace);
}

void RunReport::detail(const QString& name, const QString& path, Lead lead) const {
    // Without SYS_FC no detail row is written, yet the count and progress still advance.
    if (m_context.reportEachItem)
        detailRow(name, path, lead, m_detailText);
}

void RunReport::warning(const QString& name, const QString& path, const char* text) const {
    // Warnings ignore SYS_FC but are dropped while only deletions are logged.
    if (!m_context.logOnlyDeleted)
        detailRow(name, path, Lead::IdeographicSpace, QCoreApplication::translate("Results", text));
}

void RunReport::detailRow(const QString& name, const QString& path, Lead lead, const QString& text) const {
    // Rows are text for people and history files: bytes of a name that are no UTF-8 show as U+FFFD.
    QString detail = text.arg(readableName(name));
    // U+3000 is the ideographic space that leads indented detail rows.
    if (lead == Lead::IdeographicSpace)
        detail.prepend(QChar(0x3000));
    m_context.sink.AppendResult(m_processName, detail, readableName(path), true);
}

bool RunReport::deleteFilesInOrder(const OpenFolder& folder, const QList<ChosenFile>& files,
                                   const QString& recycleFlag) {
    for (const ChosenFile& chosen : files) {
        // The stop request is taken here. Files deleted before it stay deleted; the rest stay in
        // place.
        if (takeStopRequest(m_context))
            return false;
        // Only a copy that names an original is checked. If the original changed, the copy is kept
        // with its row and the loop goes on.
        if (chosen.original &&
            !m_context.fileSystem.unchangedIn(folder, chosen.original->Name, chosen.original->state)) {
            keptChanged(chosen.file->Name, chosen.file->Path());
            continue;
        }
        // The reason is captured by reference and is made only when the sink lists items.
        deleteFile(folder, *chosen.file, recycleFlag, [&chosen] { return chosen.reason; });
    }
    return true;
}

void RunReport::listDeletion(const QString& path, bool isFolder, qint64 bytes, qint64 modifiedSecs,
                             const QString& recycleFlag, const QString& reason) const {
    // Any flag text other than "1" lists the item as deleted for good.
    const auto action = recycleFlag == u"1" ? ActedItem::Action::Trash : ActedItem::Action::Delete;
    m_context.sink.itemActed({m_processName, action, path, isFolder, bytes, modifiedSecs, reason, {}});
}

void RunReport::listTransfer(const QString& path, bool isFolder, qint64 bytes, qint64 modifiedSecs,
                             const QString& reason, const QString& target) const {
    m_context.sink.itemActed(
        {m_processName, ActedItem::Action::Transfer, path, isFolder, bytes, modifiedSecs, reason, target});
}

void RunReport::notice(const char* text) const {
    if (!m_context.logOnlyDeleted)
        noticeAlways(text);
}

void RunReport::noticeAlways(const char* text) const {
    m_context.sink.AppendResult(m_processName, QCoreApplication::translate("Results", text), m_folder, false);
}

void RunReport::summary(const char* text) const {
    // With only deletions logged, a count of 0 writes no row, while a count of 3 writes the
    // summary.
    if (m_context.logOnlyDeleted && m_count == 0)
        return;
    // Passing the count fills %n and picks the text's plural form.
    m_context.sink.AppendResult(m_processName, QCoreApplication::translate("Results", text, nullptr, m_count), m_folder,
                                false);
}

}  // namespace kolvex
