#pragma once

#include <QDialog>
#include <QUrl>

class QLabel;
class QPushButton;

namespace kolvex {

class DesktopLauncher;

// The about box: the program's icon, title and version, a one-line notice, the link to the
// project's web page when there is one, and the folder that holds the account's files. OK only hides it; the main
// window keeps one instance for the whole run.
class AboutBox : public QDialog {
    Q_OBJECT

public:
    AboutBox(DesktopLauncher& launcher, const QUrl& webPage, const QString& userFolder, QWidget* parent = nullptr);

    QString titleText() const;
    QUrl linkAddress() const { return m_webPage; }
    QString userFolderText() const;
    // What a click on the link does: hands the address to the desktop.
    void openLink();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    DesktopLauncher& m_launcher;
    const QUrl m_webPage;
    QLabel* m_title;
    QLabel* m_link;
    QLabel* m_folder;
    QPushButton* m_ok;
    QString m_folderText;
};

}  // namespace kolvex
