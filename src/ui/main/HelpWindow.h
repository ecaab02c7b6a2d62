#pragma once

#include "ui/main/HelpSearch.h"

#include <QMainWindow>
#include <QTextBrowser>

class QHelpEngine;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTabWidget;

namespace kolvex {

// Shows pages of the help collection; links inside the collection resolve through the engine.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT

public:
    HelpBrowser(QHelpEngine& engine, QWidget* parent = nullptr);
    QVariant loadResource(int type, const QUrl& name) override;
    // Marks every place of the page that holds one of the words and scrolls to the first.
    void markWords(const QStringList& words);

private:
    QHelpEngine& m_engine;
};

// The program's help: contents, the keyword index and a search through the pages' text, beside
// the page they open.
class HelpWindow : public QMainWindow {
    Q_OBJECT

public:
    // `collectionFile` is the compiled help collection beside the executable.
    explicit HelpWindow(const QString& collectionFile, QWidget* parent = nullptr);

    // False when the collection could not be opened; `failureText` tells why.
    bool isReady() const { return m_ready; }
    QString failureText() const { return m_failureText; }

    // Opens at the contents, or at the keyword index ready for typing (what "topic search" means).
    void showContents();
    void showSearch();

    QString currentPage() const;
    // The file names of the pages the last search found, in the order shown.
    QStringList searchHits() const;

private:
    void showPage(const QUrl& url);
    void bringUp(int tab);
    QWidget* makeKeywordPage();
    QWidget* makeSearchPage();
    void search();
    void showHit(QListWidgetItem* item);

    QHelpEngine* m_engine;
    QTabWidget* m_tabs;
    HelpBrowser* m_browser;
    QLineEdit* m_keyword = nullptr;
    HelpSearch m_search{{}};
    QLineEdit* m_searchText = nullptr;
    QLabel* m_searchStatus = nullptr;
    QListWidget* m_searchResults = nullptr;
    bool m_ready = false;
    QString m_failureText;
};

}  // namespace kolvex
