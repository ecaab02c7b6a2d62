#pragma once

#include <QDialog>

class QLabel;

namespace kolvex {

class DesktopLauncher;

// The about box: the program's icon, title and version, a one-line notice and the link to the
// project's web page. OK only hides it; the main window keeps one instance for the whole run.
class frmVer : public QDialog {
    Q_OBJECT

public:
    explicit frmVer(DesktopLauncher& launcher, QWidget* parent = nullptr);

    QString titleText() const;
    QString linkAddress() const;
    // What a click on the link does: hands the address to the desktop.
    void openLink();

private:
    DesktopLauncher& m_launcher;
    QLabel* m_title;
    QLabel* m_link;
};

}  // namespace kolvex
