#pragma once

#include "operations/OperationContext.h"
#include "support/FaultyFileSystem.h"
#include "support/TempTree.h"

#include <QStringList>

#include <algorithm>
#include <atomic>
#include <mutex>

namespace kolvex::test {

// Keeps every reported row, in order.
class RecordingSink final : public ResultSink {
public:
    struct Row {
        QString process, text, path;
        bool detail;
    };
    void AppendResult(const QString& ProcessName, const QString& ResultText, const QString& Path,
                      bool IsDetail) override {
        rows.append({ProcessName, ResultText, Path, IsDetail});
    }
    // Whether a row ends with the text and names the path.
    bool hasRow(QStringView text, const QString& path) const {
        return std::any_of(rows.begin(), rows.end(),
                           [&](const Row& row) { return row.text.endsWith(text) && row.path == path; });
    }
    QList<Row> rows;
};

// Sets the stop flag when the n-th call of one kind reaches the file system, the way the stop
// command would while an operation works.
class StopTrigger final : public ForwardingFileSystem {
public:
    enum class On { Never, ListFiles, ListFolders, Open, Delete, Move };

    StopTrigger(FileSystem& inner, std::atomic<bool>& flag) : ForwardingFileSystem(inner), m_flag(flag) {}
    void stopAt(On kind, int nth = 1) {
        m_kind = kind;
        m_left = nth;
    }

    bool walk(const OpenFolder& folder, WalkRequest request, const WalkVisitor& visit) const override {
        if (request.files)
            count(On::ListFiles);
        if (request.folders)
            count(On::ListFolders);
        return ForwardingFileSystem::walk(folder, request, visit);
    }
    std::unique_ptr<ReadableFile> openForReading(const QString& path) const override {
        count(On::Open);
        return ForwardingFileSystem::openForReading(path);
    }
    std::unique_ptr<ReadableFile> openForReadingIn(const OpenFolder& folder, QStringView name) const override {
        count(On::Open);
        return ForwardingFileSystem::openForReadingIn(folder, name);
    }
    Acted deleteIn(const OpenFolder& folder, const QString& name, const ItemState& judged) override {
        return count(On::Delete), ForwardingFileSystem::deleteIn(folder, name, judged);
    }
    Acted removeEmptyFolderIn(const OpenFolder& folder, const QString& name, const ItemState& judged) override {
        return count(On::Delete), ForwardingFileSystem::removeEmptyFolderIn(folder, name, judged);
    }
    Acted removeTreeIn(const OpenFolder& folder, const QString& name, const ItemState& judged) override {
        return count(On::Delete), ForwardingFileSystem::removeTreeIn(folder, name, judged);
    }
    // Counting is safe from several threads, so deletions run as the inner service allows.
    int deletionsAtOnce(const OpenFolder& folder) const override { return inner().deletionsAtOnce(folder); }
    Acted trashIn(const OpenFolder& folder, const QString& name, const ItemState& judged, const QString& shownPath,
                  QString* placedAt = nullptr) override {
        return count(On::Delete), ForwardingFileSystem::trashIn(folder, name, judged, shownPath, placedAt);
    }
    Acted moveIn(const OpenFolder& from, const QString& name, const ItemState& judged, const OpenFolder& to,
                 const QString& newName) override {
        return count(On::Move), ForwardingFileSystem::moveIn(from, name, judged, to, newName);
    }

private:
    // Deletions may come from several threads at once.
    void count(On kind) const {
        const std::lock_guard lock(m_mutex);
        if (kind == m_kind && --m_left == 0)
            m_flag.store(true);
    }
    std::atomic<bool>& m_flag;
    On m_kind = On::Never;
    mutable int m_left = 0;
    mutable std::mutex m_mutex;
};

// One operation run on a temp folder "in" (with the user folder "user" beside it), with the
// faulty file system for refusals and a recording sink. Rows read back with the temp root
// written as "~".
struct Harness {
    TempTree tree;
    FaultyFileSystem faulty;
    std::atomic<bool> stop = false;
    StopTrigger files{faulty, stop};
    RecordingSink sink;
    bool logOnlyDeleted = false;
    bool reportEachItem = false;
    QDateTime now = QDateTime(QDate(2026, 12, 1), QTime(10, 0));

    // Simulated volumes, kept so that a second file system of a test can take them over.
    QList<std::pair<QString, QString>> volumes;

    Harness() { tree.folder(QStringLiteral("in")); }
    void setVolume(const QString& path, const QString& volume) {
        faulty.setVolume(path, volume);
        volumes.append({path, volume});
    }
    QString in() const { return tree.path(QStringLiteral("in")) + u'/'; }
    // A folder held open through the harness's file system, as an operation opens its folder.
    std::unique_ptr<OpenFolder> open(const QString& folder) const { return files.openFolder(folder); }
    QString in(const QString& name) const { return tree.path(QStringLiteral("in/") + name); }
    OperationContext context() {
        return {files, sink, stop, logOnlyDeleted, reportEachItem, tree.path(QStringLiteral("user")), now};
    }
    // "text|path|0 or 1" per row.
    QStringList rows() const {
        QStringList lines;
        for (const auto& row : sink.rows)
            lines.append(row.text + u'|' + QString(row.path).replace(tree.root(), QStringLiteral("~")) + u'|' +
                         (row.detail ? u'1' : u'0'));
        return lines;
    }
    // The rows with the detail rows sorted, for runs that follow the system's listing order.
    QStringList rowsDetailsSorted() const { return detailsSorted(rows()); }
    static QStringList detailsSorted(const QStringList& rows) {
        QStringList details, others;
        for (const QString& row : rows) (row.endsWith(QStringLiteral("|1")) ? details : others).append(row);
        details.sort();
        return details + others;
    }
    QStringList processNames() const {
        QStringList names;
        for (const auto& row : sink.rows) names.append(row.process);
        return names;
    }
};

}  // namespace kolvex::test
