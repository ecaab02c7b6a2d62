#pragma once

#include "journal/RunJournal.h"
#include "journal/Undo.h"
#include "operations/OperationHarness.h"
#include "operations/Operations.h"
#include "platform/LocalFileSystem.h"
#include "schedule/Queuer.h"
#include "support/TempTree.h"

#include <QDirIterator>
#include <QMap>
#include <QTest>

#include <sys/stat.h>

namespace kolvex::test {

// A temporary HOME with its own trash, a user folder and the data folders: runs journaled as the
// program journals them, and undone.
struct UndoFixture {
    TempTree home;  // HOME: the trash is HOME/.local/share/Trash
    TempTree user;
    TempTree data;
    TempTree destination;
    LocalFileSystem fs;
    RecordingSink sink;
    std::atomic<bool> stop{false};
    std::atomic<bool> cancelled{false};  // a stop that no run clears, as the program's exit
    std::atomic<qint64> progress{0};
    QStringList journalFailures;

    UndoFixture() {
        qputenv("HOME", home.root().toUtf8());
        qunsetenv("XDG_DATA_HOME");
    }

    OperationContext context(ActionJournal* journal = nullptr) {
        return OperationContext{fs,        sink,       stop, false, true,   user.root(), QDateTime::currentDateTime(),
                                &progress, &cancelled, {},   {},    journal};
    }

    // Runs the operation journaled; the run's id in the journal, 0 when it journaled nothing.
    qint64 run(OperationCode code, const OperationArguments& arguments) {
        RunJournal journal(user.root(), QDateTime::currentDateTime(), codeText(code), data.root(),
                           [this](const QString& error) { journalFailures.append(error); });
        runOperation(context(&journal), code, arguments);
        journal.finish();
        return journal.runId().value_or(0);
    }

    void undo(const QList<qint64>& runs) { S_Undo(context(), UndoRequest{runs, {}, data.root()}); }

    QStringList trashFiles() const { return home.names(QStringLiteral(".local/share/Trash/files")); }
    QStringList trashInfos() const { return home.names(QStringLiteral(".local/share/Trash/info")); }
};

// Every entry below a folder: kind, size, modification time to the nanosecond and content, by
// relative path. `looseFolders` are folders whose own time may differ (an entry was taken out of
// them and put back).
inline QMap<QString, QString> snapshot(const QString& root, const QSet<QString>& looseFolders = {}) {
    QMap<QString, QString> entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat st;
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
            continue;
        const bool folder = S_ISDIR(st.st_mode);
        QString shown = QStringLiteral("%1 %2").arg(folder ? u'd' : u'f').arg(folder ? 0 : st.st_size);
        if (!(folder && looseFolders.contains(path)))
            shown += QStringLiteral(" %1.%2").arg(st.st_mtim.tv_sec).arg(st.st_mtim.tv_nsec);
        if (S_ISREG(st.st_mode)) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                shown += u' ' + QString::fromLatin1(file.readAll().toHex());
        }
        entries.insert(path.mid(root.size()), shown);
    }
    return entries;
}

}  // namespace kolvex::test
