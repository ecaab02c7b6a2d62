// kolvex-op: runs one operation once, for scripts and benchmarks.
#include "ToolArguments.h"

#include "journal/RunJournal.h"
#include "journal/Undo.h"
#include "operations/FolderContent.h"
#include "operations/Operations.h"
#include "operations/SimulatedFileSystem.h"
#include "platform/Account.h"
#include "platform/InterfaceLanguage.h"
#include "platform/LocalFileSystem.h"
#include "platform/NativeNames.h"
#include "platform/PathNames.h"
#include "platform/ProgramPlaces.h"
#include "platform/ProtectedFolders.h"

#include <QCoreApplication>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

void print(const QStringList& fields) {
    std::fputs((fields.join(u'\t') + u'\n').toUtf8().constData(), stdout);
}

// Prints each row on one line as it is reported, or, listing items, each item acted on.
class PrintingSink final : public kolvex::ResultSink {
public:
    PrintingSink(bool items, const kolvex::FileSystem& real) : m_items(items), m_real(real) {}

    void AppendResult(const QString& ProcessName, const QString& ResultText, const QString& Path,
                      bool IsDetail) override {
        if (!m_items)
            print({ProcessName, ResultText, Path, IsDetail ? QStringLiteral("1") : QStringLiteral("0")});
    }
    bool listsItems() const override { return m_items; }
    void itemActed(const kolvex::ActedItem& acted) override {
        print(kolvex::shownFields(kolvex::measured(acted, m_real)));
    }

private:
    bool m_items;
    const kolvex::FileSystem& m_real;
};

// The folder the program would use for this account: named after it, beside the program or in
// the XDG data folder, as the program itself chooses.
QString defaultUserFolder() {
    return kolvex::accountFolder(kolvex::accountFoldersBase(QCoreApplication::applicationDirPath()),
                                 kolvex::accountName().value_or(QString()));
}

// The user folder named on the command line as an absolute path: a relative one is taken against
// the current folder, which is read as file names are, so that its bytes are kept. The operations
// reach files by absolute paths only.
QString absoluteFolder(const QString& folder) {
    if (folder.startsWith(u'/'))
        return folder;
    const std::unique_ptr<char, decltype(&std::free)> current(::getcwd(nullptr, 0), &std::free);
    return current ? kolvex::joinPath(kolvex::fromNativeName(current.get()), folder) : QString();
}

void printError(const QString& text) {
    std::fputs((QStringLiteral("kolvex-op: ") + text + u'\n').toUtf8().constData(), stderr);
}

// The folder a run deletes in, or for TR moves out of.
const QString& actedInFolder(const kolvex::OperationArguments& arguments) {
    if (const auto* transfer = std::get_if<kolvex::TransferArguments>(&arguments))
        return transfer->source;
    return kolvex::targetFolder(arguments);
}

// The recent runs of the journal, newest first.
int listJournal(const QString& userFolder) {
    kolvex::JournalStore store(userFolder);
    if (!store.isOpen()) {
        printError(QStringLiteral("journal: ") + store.lastError());
        return 1;
    }
    for (const kolvex::JournalRun& run : store.recentRuns(50))
        print({QString::number(run.id), run.started.toString(QStringLiteral("yyyy/MM/dd hh:mm:ss")), run.code,
               kolvex::readableName(run.folder), QString::number(run.items), QString::number(run.undoable)});
    return 0;
}

// The run `named` ("last" or an id) as an undo request; nothing when the journal holds no such run.
std::optional<kolvex::UndoRequest> undoRequest(const QString& userFolder, const QString& named) {
    kolvex::JournalStore store(userFolder);
    const QList<kolvex::JournalRun> last = named == u"last" ? store.recentRuns(1) : QList<kolvex::JournalRun>();
    const std::optional<kolvex::JournalRun> run = last.isEmpty() ? store.run(named.toLongLong()) : last.first();
    if (!run)
        return std::nullopt;
    return kolvex::UndoRequest{{run->id}, {}, run->folder};
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    // Rows are printed in the language the windows speak.
    kolvex::installInterfaceLanguage(app,
                                     kolvex::shownLanguage(kolvex::readLanguageChoice(kolvex::languageChoiceFile())),
                                     kolvex::translationsFolder(QCoreApplication::applicationDirPath()));
    // Read as file names are: a folder whose name is not UTF-8 keeps its bytes.
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments.append(kolvex::fromNativeName(argv[i]));
    const auto request = kolvex::parseToolArguments(arguments);
    if (!request) {
        std::fputs(kolvex::usageText().toUtf8().constData(), stderr);
        return 2;
    }
    kolvex::LocalFileSystem local;
    QString userFolder = defaultUserFolder();
    if (!request->userFolder.isEmpty()) {
        userFolder = absoluteFolder(request->userFolder);
        if (userFolder.isEmpty() || !local.folderExists(userFolder)) {
            const QString message = QStringLiteral("kolvex-op: --user-folder %1: no such folder\n")
                                        .arg(kolvex::readableName(request->userFolder));
            std::fputs(message.toUtf8().constData(), stderr);
            return 2;
        }
    }
    if (request->mode == kolvex::ToolRequest::Mode::ListJournal)
        return listJournal(userFolder);
    std::optional<kolvex::UndoRequest> undo;
    if (request->mode == kolvex::ToolRequest::Mode::Undo) {
        undo = undoRequest(userFolder, request->undoRun);
        if (!undo) {
            printError(QStringLiteral("--undo %1: no such run in the journal").arg(request->undoRun));
            return 2;
        }
    }
    // A dry run works on a picture of the folders: BL and TR stage into it, nothing reaches the disk.
    kolvex::SimulatedFileSystem simulated(local);
    PrintingSink sink(request->items, local);
    std::atomic<bool> stopRequested = false;
    const auto code = request->operation ? request->operation->code : kolvex::OperationCode::WF;
    const kolvex::OperationArguments operationArguments =
        request->operation ? request->operation->arguments(request->folder, request->arguments)
                           : kolvex::OperationArguments{};
    // As in the program, a real run never deletes in, or transfers out of, a protected folder.
    if (request->operation && !request->dryRun &&
        kolvex::isProtectedFolder(actedInFolder(operationArguments), userFolder)) {
        printError(QStringLiteral("%1: a protected folder (the root, a system folder, the home folder or the user "
                                  "folder itself)")
                       .arg(kolvex::readableName(actedInFolder(operationArguments))));
        return 2;
    }
    // A real run records what it acts on; a journal that cannot be written is told and the run goes on.
    std::optional<kolvex::RunJournal> journal;
    if (!request->dryRun && !undo)
        journal.emplace(userFolder, QDateTime::currentDateTime(), kolvex::codeText(code),
                        kolvex::withoutTrailingSlash(kolvex::targetFolder(operationArguments)),
                        [](const QString& error) { printError(QStringLiteral("journal: ") + error); });
    const kolvex::OperationContext context{request->dryRun ? static_cast<kolvex::FileSystem&>(simulated) : local,
                                           sink,
                                           stopRequested,
                                           request->deletedOnly,
                                           request->detail,
                                           userFolder,
                                           QDateTime::currentDateTime(),
                                           nullptr,
                                           nullptr,
                                           {},
                                           {},
                                           journal ? &*journal : nullptr};
    if (undo)
        kolvex::S_Undo(context, *undo);
    else
        kolvex::runOperation(context, code, operationArguments);
    if (journal)
        journal->finish();
    return std::fflush(stdout) == 0 ? 0 : 1;
}
