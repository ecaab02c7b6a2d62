#pragma once

#include "context/AppContext.h"
#include "support/FakeClock.h"
#include "support/FaultyFileSystem.h"
#include "support/ScriptedPrompter.h"
#include "support/TempTree.h"

#include "platform/TextCodec.h"

namespace kolvex::test {

// Opens nothing; remembers what it was asked to open.
class RecordingLauncher final : public DesktopLauncher {
public:
    bool open(const QUrl& url) override {
        opened.append(url);
        return succeeds;
    }
    QList<QUrl> opened;
    bool succeeds = true;
};

// The shared objects of the program on a temporary folder: the user folder is "user" in it, a
// fake clock, a file system that fails where told, scripted message boxes.
struct ContextFixture {
    TempTree tree;
    FaultyFileSystem fileSystem;
    FakeClock clock;
    ScriptedPrompter prompter;
    RecordingLauncher launcher;
    QString userFolder = tree.folder(QStringLiteral("user"));
    ErrorLog errorLog{userFolder, clock};
    IniFile ini;
    Settings settings;
    // Pages under the top-level domain reserved for tests: what a packager would name.
    ProjectPages pages{QUrl(QStringLiteral("https://kolvex.test/")),
                       QUrl(QStringLiteral("https://kolvex.test/download/"))};
    AppContext context{fileSystem, clock, prompter, launcher, errorLog, ini, settings, tree.root(), userFolder, pages};

    // The procedure labels of the error log's lines, in order.
    QStringList errorLabels() const {
        QStringList labels;
        const auto text = readTextFile(userFolder + QStringLiteral("/ErrorLog.txt"));
        for (const QString& line : splitLines(text.value_or(QString()))) labels.append(line.mid(45, 20).trimmed());
        return labels;
    }
};

}  // namespace kolvex::test
