// kolvex-op: runs one operation once, for scripts and benchmarks.
#include "DryRunFileSystem.h"
#include "ToolArguments.h"

#include "platform/Account.h"
#include "platform/LocalFileSystem.h"
#include "platform/NativeNames.h"
#include "platform/PathNames.h"
#include "platform/ProgramPlaces.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

// Prints each row on one line as it is reported.
class PrintingSink final : public kolvex::ResultSink {
public:
    void AppendResult(const QString& ProcessName, const QString& ResultText, const QString& Path,
                      bool IsDetail) override {
        const QString line = ProcessName + u'\t' + ResultText + u'\t' + Path + u'\t' + (IsDetail ? u'1' : u'0') + u'\n';
        std::fputs(line.toUtf8().constData(), stdout);
    }
};

// The folder the program would use for this account: named after it, beside the program or in
// the XDG data folder, as the program itself chooses.
QString defaultUserFolder() {
    const QString base = kolvex::accountFoldersBase(QCoreApplication::applicationDirPath());
    const QString account = kolvex::accountName().value_or(QString());
    return account.isEmpty() ? base : kolvex::joinPath(base, account);
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    // Read as file names are: a folder whose name is not UTF-8 keeps its bytes.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(kolvex::fromNativeName(argv[i]));
    const auto request = kolvex::parseToolArguments(arguments);
    if (!request) {
        std::fputs(kolvex::usageText().toUtf8().constData(), stderr);
        return 2;
    }
    if (request->dryRun && !request->operation->dryRunShowsRealRows) {
        const QString message = QStringLiteral("kolvex-op: --dry-run is not available for %1: its rows depend on "
                                               "what a real run moves into its staging folder\n")
                                    .arg(request->operation->code);
        std::fputs(message.toUtf8().constData(), stderr);
        return 2;
    }
    kolvex::LocalFileSystem local;
    kolvex::DryRunFileSystem dryRun(local);
    PrintingSink sink;
    std::atomic<bool> stopRequested = false;
    const kolvex::OperationContext context{
        request->dryRun ? static_cast<kolvex::FileSystem&>(dryRun) : local,
        sink,
        stopRequested,
        request->deletedOnly,
        request->detail,
        request->userFolder.isEmpty() ? defaultUserFolder() : request->userFolder,
        QCoreApplication::applicationDirPath(),
        QDateTime::currentDateTime()};
    request->operation->run(context, request->folder, request->arguments);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
