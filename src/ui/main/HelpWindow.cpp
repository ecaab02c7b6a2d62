#include "ui/main/HelpWindow.h"

#include "ui/common/Icons.h"
#include "ui/common/JapaneseFont.h"

#include <QFileInfo>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kolvex {

namespace {

enum Tab { ContentsTab = 0, SearchTab = 1 };

const QUrl& startPage() {
    static const QUrl url(QStringLiteral("qthelp://org.kolvex.help/doc/index.html"));
    return url;
}

}  // namespace

HelpBrowser::HelpBrowser(QHelpEngine& engine, QWidget* parent) : QTextBrowser(parent), m_engine(engine) {}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    if (name.scheme() == QStringLiteral("qthelp"))
        return m_engine.fileData(name);
    return QTextBrowser::loadResource(type, name);
}

HelpWindow::HelpWindow(const QString& collectionFile, QWidget* parent)
    : QMainWindow(parent),
      m_engine(new QHelpEngine(collectionFile, this)),
      m_tabs(new QTabWidget(this)),
      m_browser(new HelpBrowser(*m_engine, this)) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Kolvex ヘルプ"));
    setWindowIcon(kolvexIcon(QStringLiteral("Kolvex")));
    setFont(gothicFont());
    resize(860, 560);

    m_engine->setReadOnly(true);
    if (!QFileInfo::exists(collectionFile)) {
        m_failureText = QStringLiteral("ヘルプ ファイルが見つかりません。");
        return;
    }
    if (!m_engine->setupData()) {
        m_failureText = m_engine->error();
        return;
    }
    m_ready = true;

    QHelpContentWidget* contents = m_engine->contentWidget();
    connect(contents, &QHelpContentWidget::linkActivated, this, &HelpWindow::showPage);
    m_tabs->addTab(contents, QStringLiteral("目次"));

    QHelpSearchEngine* search = m_engine->searchEngine();
    auto* searchPage = new QWidget(m_tabs);
    auto* searchLayout = new QVBoxLayout(searchPage);
    searchLayout->addWidget(search->queryWidget());
    searchLayout->addWidget(search->resultWidget(), 1);
    connect(search->queryWidget(), &QHelpSearchQueryWidget::search, this,
            [search] { search->search(search->queryWidget()->searchInput()); });
    connect(search->resultWidget(), &QHelpSearchResultWidget::requestShowLink, this, &HelpWindow::showPage);
    m_tabs->addTab(searchPage, QStringLiteral("検索"));

    auto* splitter = new QSplitter(this);
    splitter->addWidget(m_tabs);
    splitter->addWidget(m_browser);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({260, 600});
    setCentralWidget(splitter);

    showPage(startPage());
}

void HelpWindow::showContents() {
    bringUp(ContentsTab);
    showPage(startPage());
}

void HelpWindow::showSearch() {
    if (!m_indexed) {
        // The full-text index is built once, in the background, the first time search is opened.
        m_engine->searchEngine()->reindexDocumentation();
        m_indexed = true;
    }
    bringUp(SearchTab);
    m_engine->searchEngine()->queryWidget()->setFocus();
}

QString HelpWindow::currentPage() const { return m_browser->source().toString(); }

void HelpWindow::showPage(const QUrl& url) { m_browser->setSource(url); }

void HelpWindow::bringUp(int tab) {
    m_tabs->setCurrentIndex(tab);
    show();
    raise();
    activateWindow();
}

}  // namespace kolvex
