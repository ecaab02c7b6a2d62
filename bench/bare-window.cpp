// The floor of showing a window: a bare Qt Widgets main window with a status bar, shown the way
// Kolvex shows its own, measured by bench/startup.sh beside Kolvex.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("bare")));
    window.statusBar()->showMessage(QStringLiteral("bare"));
    window.resize(640, 480);
    window.show();
    return QApplication::exec();
}
