/*
 * Sets up the Qt application (name, tray-friendly quit rule, icon, desktop file name and interface
 * language), then builds the Program on the executable's folder. Both termination signals and the
 * session manager's save request end the Program. If start() fails, the process exits at once: 0
 * when handedOver() holds, 1 otherwise.
 */
#include "app/Program.h"
#include "app/TerminationSignals.h"
#include "platform/InterfaceLanguage.h"
#include "platform/ProgramPlaces.h"
#include "ui/common/Icons.h"

#include <QApplication>
#include <QSessionManager>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kolvex"));
    QApplication::setQuitOnLastWindowClosed(false);  // the program may live in the tray
    QApplication::setWindowIcon(kolvex::kolvexIcon(QStringLiteral("Kolvex")));
    // The desktop matches the window to the installed launcher (and its icon) by this name.
    QGuiApplication::setDesktopFileName(kolvex::applicationId());
    // The language shown comes from the saved choice file, and its translations are looked up
    // relative to the executable's folder.
    kolvex::installInterfaceLanguage(app,
                                     kolvex::shownLanguage(kolvex::readLanguageChoice(kolvex::languageChoiceFile())),
                                     kolvex::translationsFolder(QCoreApplication::applicationDirPath()));

    kolvex::Program program(QCoreApplication::applicationDirPath());
    kolvex::TerminationSignals signals;
    QObject::connect(&signals, &kolvex::TerminationSignals::terminationRequested, &program, &kolvex::Program::end);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &program,
                     [&program](QSessionManager&) { program.end(); });

    if (!program.start())
        return program.handedOver() ? 0 : 1;
    return QApplication::exec();
}
