#include "ui/main/frmMain.h"

#include <QCloseEvent>

namespace kolvex {

frmMain::frmMain(AppContext& context, QWidget* parent) : QMainWindow(parent), m_context(context) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("無題 - Kolvex"));
    resize(712, 404);
}

void frmMain::closeEvent(QCloseEvent* event) {
    event->ignore();  // the end handler decides; it quits the application itself
    if (m_endHandler)
        m_endHandler();
}

}  // namespace kolvex
