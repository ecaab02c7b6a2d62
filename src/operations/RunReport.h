#pragma once

#include "operations/OperationContext.h"

#include <QString>

namespace kolvex {

// The fixed texts of the rows.
inline constexpr QStringView kDeletedSuffix = u"を削除しました。";
inline constexpr QStringView kTransferredSuffix = u"を転送しました。";
inline constexpr QStringView kNoFilesNotice = u"ファイルがありません。";
inline constexpr QStringView kNoFoldersNotice = u"フォルダがありません。";
inline constexpr QStringView kFilesDeletedSummary = u"件のファイルを削除しました。";
inline constexpr QStringView kFoldersDeletedSummary = u"件のフォルダを削除しました。";
inline constexpr QStringView kFilesTransferredSummary = u"件のファイルを転送しました。";

// The rows of one run of one operation, by the rules every operation shares:
// - a detail row per item done, only while each item is to be reported (SYS_FC);
// - a notice row (nothing to work on), left out while only deletions are logged (btnLog);
// - a summary row with the count, left out when it is 0 while only deletions are logged.
class RunReport {
public:
    enum class Lead { IdeographicSpace, None };

    // `folder` is the Path of notice and summary rows; `detailSuffix` ends every detail text.
    RunReport(const OperationContext& context, QString processName, QString folder,
              QStringView detailSuffix = kDeletedSuffix);

    // Counts one item done and reports its detail row: lead + name + suffix, with its path.
    void itemDone(const QString& name, const QString& path, Lead lead = Lead::IdeographicSpace);
    // Reports the detail row of an item that the count leaves out (a folder that TR moves).
    void detail(const QString& name, const QString& path, Lead lead = Lead::IdeographicSpace) const;
    // Deletes one item with F_DeleteItem (a file by name within a folder held open, when given);
    // on success counts it and reports it as itemDone does.
    bool deleteItem(const QString& name, const QString& path, const QString& recycleFlag, bool isFolder,
                    Lead lead = Lead::IdeographicSpace, const OpenFolder* within = nullptr);
    // Deletes the files in order, each reported by its name (the last part of its path). A stop
    // request, read before each file, is taken and ends the deleting.
    void deleteFilesInOrder(const QStringList& paths, const QString& recycleFlag);

    void notice(QStringView text) const;
    // A notice that is written whatever the btnLog tick.
    void noticeAlways(QStringView text) const;
    // The count followed by the summary text.
    void summary(QStringView text) const;

    int count() const { return m_count; }

private:
    const OperationContext& m_context;
    QString m_processName;
    QString m_folder;  // as rows show it
    QString m_detailSuffix;
    int m_count = 0;
};

}  // namespace kolvex
