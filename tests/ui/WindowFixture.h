#pragma once

#include "schedule/ScheduleEngine.h"
#include "support/ContextFixture.h"
#include "ui/main/MainWindow.h"
#include "ui/main/TrayIcon.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>

#include <functional>
#include <memory>

namespace kolvex::test {

// A main window on a temporary user folder. Its engine's timers stay off and no operation
// runs: the tests drive the window's commands and look at what they reached.
struct WindowFixture : ContextFixture {
    // Each window remembers its state in a file of this fixture's own.
    WindowFixture() { qputenv("XDG_STATE_HOME", tree.path(QStringLiteral("state")).toUtf8()); }

    ScheduleEngine engine{context,
                          [](const OperationContext&, OperationCode, const OperationArguments&) { return true; }};
    std::unique_ptr<MainWindow> window;
    int endCalls = 0;

    // Loads the window from the settings as they stand.
    MainWindow& open() {
        window = std::make_unique<MainWindow>(context, engine);
        window->setEndHandler([this] { ++endCalls; });
        return *window;
    }

    // A run of entries in the queue, as the scheduler would add them.
    void queueEntries(int count) {
        QList<QueueEntry> entries;
        for (int i = 1; i <= count; ++i)
            entries.append({QDateTime(), OperationCode::WF,
                            FolderArguments{QStringLiteral("/folder%1/").arg(i), QStringLiteral("1")}});
        engine.queue().append(entries);
    }
};

// A menu item, toolbar button ("Toolbar1_" and its key) or tray menu item of the window, by name.
inline QAction* item(MainWindow& window, const QString& name) {
    if (auto* action = window.findChild<QAction*>(name))
        return action;
    return window.tray().menu()->findChild<QAction*>(name);
}

// Closes the next modal dialog soon after it shows and remembers its name and title;
// `whileOpen` runs first, with the dialog up.
struct ModalCloser {
    QString name;
    QString title;

    void arm(std::function<void()> whileOpen = {}) {
        QTimer::singleShot(0, qApp, [this, whileOpen] {
            if (whileOpen)
                whileOpen();
            if (QWidget* modal = QApplication::activeModalWidget()) {
                name = modal->objectName();
                title = modal->windowTitle();
                modal->close();
            }
        });
    }
};

}  // namespace kolvex::test
