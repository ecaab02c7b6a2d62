#pragma once

#include "operations/Framework.h"

#include "platform/Translation.h"

#include <QString>

#include <optional>

namespace kolvex {

// The fixed texts of the rows, translated when a row is made. In a detail text %1 is the item's
// name; a summary's %n is the count.
inline constexpr char kDeletedText[] = QT_TRANSLATE_NOOP("Results", "%1を削除しました。");
inline constexpr char kTransferredText[] = QT_TRANSLATE_NOOP("Results", "%1を転送しました。");
inline constexpr char kChangedText[] = QT_TRANSLATE_NOOP("Results", "%1は判定の後に変更されたため、残しました。");
inline constexpr char kNoFilesNotice[] = QT_TRANSLATE_NOOP("Results", "ファイルがありません。");
inline constexpr char kNoFoldersNotice[] = QT_TRANSLATE_NOOP("Results", "フォルダがありません。");
inline constexpr char kFilesDeletedSummary[] = QT_TRANSLATE_N_NOOP("Results", "%n件のファイルを削除しました。");
inline constexpr char kFoldersDeletedSummary[] = QT_TRANSLATE_N_NOOP("Results", "%n件のフォルダを削除しました。");
inline constexpr char kFilesTransferredSummary[] = QT_TRANSLATE_N_NOOP("Results", "%n件のファイルを転送しました。");

// A file an operation chose to delete, and why: entries of a listing that outlives the choice. A
// copy of a duplicate names the file it duplicates, which must still be as compared when the copy
// goes.
struct ChosenFile {
    const FileEntry* file;
    QString reason;
    const FileEntry* original = nullptr;
};

// The rows of one run of one operation, by the rules every operation shares:
// - a detail row per item done, only while each item is to be reported (SYS_FC);
// - a notice row (nothing to work on), left out while only deletions are logged (btnLog);
// - a summary row with the count, left out when it is 0 while only deletions are logged.
// Each item done also advances the run's progress count, and a previewing sink is told about
// each item acted on, with why.
class RunReport {
public:
    enum class Lead { IdeographicSpace, None };

    // `folder` is the Path of notice and summary rows; `detailText` (a text of the "Results"
    // context) makes every detail text from the item's name.
    RunReport(const OperationContext& context, QString processName, QString folder,
              const char* detailText = kDeletedText);

    // Counts one item done and reports its detail row: lead + detail text, with its path.
    void itemDone(const QString& name, const QString& path, Lead lead = Lead::IdeographicSpace);
    // Reports the detail row of an item done that the count leaves out (a folder that TR moves);
    // the run's progress counts it all the same.
    void uncountedDone(const QString& name, const QString& path) const;

    // Deletes one file of `folder` with F_DeleteItem; on success counts it, reports it as itemDone
    // does and lists it with the reason `why()`, which is worked out only for a sink that lists
    // items. A file that changed since it was judged stays and gets its row (keptChanged).
    template <typename Why>
    bool deleteFile(const OpenFolder& folder, const FileEntry& file, const QString& recycleFlag, Why&& why,
                    Lead lead = Lead::IdeographicSpace) {
        if (!acted(F_DeleteItem(m_context, folder, file.Name, file.state, recycleFlag), file))
            return false;
        fileDeleted(file, recycleFlag, std::forward<Why>(why), lead);
        return true;
    }
    // Counts, reports and lists a file that was deleted elsewhere (on another thread, with the
    // rows still in order), as deleteFile does after its deletion.
    template <typename Why>
    void fileDeleted(const FileEntry& file, const QString& recycleFlag, Why&& why, Lead lead = Lead::IdeographicSpace) {
        // Without rows or a listing the path is never read: not made for each of many files.
        const QString path = m_context.reportEachItem || m_listsItems ? file.Path() : QString();
        itemDone(file.Name, path, lead);
        if (m_listsItems)
            listDeletion(path, false, file.bytes(), file.modifiedSecs(), recycleFlag, why());
    }
    // Counts, reports and lists a folder that was deleted with all it held.
    template <typename Why>
    void folderDeleted(const FolderEntry& folder, const QString& recycleFlag, Why&& why) {
        itemDone(folder.Name, folder.Path);
        if (m_listsItems)
            listDeletion(folder.Path, true, -1, folder.modifiedSecs, recycleFlag, why());
    }
    // True for an item acted on; an item that changed since it was judged gets its row.
    bool acted(Acted outcome, const QString& name, const QString& path) const {
        if (outcome == Acted::Changed)
            keptChanged(name, path);
        return outcome == Acted::Done;
    }
    // The same for a file, whose path is made only for the row.
    bool acted(Acted outcome, const FileEntry& file) const {
        if (outcome == Acted::Changed)
            keptChanged(file.Name, file.Path());
        return outcome == Acted::Done;
    }
    // A detail row about an item that was not dealt with as chosen: `text` (of the "Results"
    // context) made from its name, with the path where it now stands. Written whatever SYS_FC
    // says, but not while only deletions are logged.
    void warning(const QString& name, const QString& path, const char* text) const;
    // The warning of an item left where it is because it changed after it was judged.
    void keptChanged(const QString& name, const QString& path) const { warning(name, path, kChangedText); }
    // Deletes the files of `folder` in order, each reported by its name. A stop request, read
    // before each file, is taken and ends the deleting (false). A copy goes only while the file it
    // duplicates is still as it was compared.
    bool deleteFilesInOrder(const OpenFolder& folder, const QList<ChosenFile>& files, const QString& recycleFlag);

    // Whether the sink lists the items acted on (a preview); only then is a reason worth making.
    bool listsItems() const { return m_listsItems; }
    // Lists an item deleted (to the trash with recycle flag "1") or transferred. `bytes` is -1 for
    // a folder, whose content the sink measures.
    void listDeletion(const QString& path, bool isFolder, qint64 bytes, qint64 modifiedSecs, const QString& recycleFlag,
                      const QString& reason) const;
    void listTransfer(const QString& path, bool isFolder, qint64 bytes, qint64 modifiedSecs, const QString& reason,
                      const QString& target) const;

    // Notice and summary texts are of the "Results" context.
    void notice(const char* text) const;
    // A notice that is written whatever the btnLog tick.
    void noticeAlways(const char* text) const;
    // The summary text with the count for its %n.
    void summary(const char* text) const;

    int count() const { return m_count; }

private:
    void detail(const QString& name, const QString& path, Lead lead) const;
    void detailRow(const QString& name, const QString& path, Lead lead, const QString& text) const;

    const OperationContext& m_context;
    QString m_processName;
    QString m_folder;      // as rows show it
    QString m_detailText;  // translated once for all the run's items
    bool m_listsItems;
    int m_count = 0;
};

}  // namespace kolvex
