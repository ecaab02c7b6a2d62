#include "ui/main/HelpWindow.h"

#include "ui/common/JapaneseFont.h"

#include <QFileInfo>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QLineEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kolvex {

namespace {

enum Tab { ContentsTab = 0, KeywordTab = 1, SearchTab = 2 };

QString helpNamespace() {
    return QStringLiteral("org.kolvex.help");
}

QUrl startPage() {
    return QUrl(QStringLiteral("qthelp://") + helpNamespace() + QStringLiteral("/doc/index.html"));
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
    setFont(gothicFont());
    resize(860, 560);

    m_engine->setReadOnly(true);
    const QString missing = QStringLiteral("ヘルプ ファイルが見つかりません。");
    if (!QFileInfo::exists(collectionFile)) {
        m_failureText = missing;
        return;
    }
    if (!m_engine->setupData()) {
        m_failureText = m_engine->error();
        return;
    }
    // The collection only registers the pages; they live in a file of their own beside it.
    if (!QFileInfo::exists(m_engine->documentationFileName(helpNamespace()))) {
        m_failureText = missing;
        return;
    }
    m_ready = true;

    QHelpContentWidget* contents = m_engine->contentWidget();
    connect(contents, &QHelpContentWidget::linkActivated, this, &HelpWindow::showPage);
    m_tabs->addTab(contents, QStringLiteral("目次"));

    m_tabs->addTab(makeKeywordPage(), QStringLiteral("キーワード"));
    m_tabs->addTab(makeSearchPage(), QStringLiteral("検索"));

    auto* splitter = new QSplitter(this);
    splitter->addWidget(m_tabs);
    splitter->addWidget(m_browser);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({260, 600});
    setCentralWidget(splitter);

    showPage(startPage());
}

// A keyword typed above narrows the index to the keywords that contain it.
QWidget* HelpWindow::makeKeywordPage() {
    auto* page = new QWidget(m_tabs);
    auto* layout = new QVBoxLayout(page);
    m_keyword = new QLineEdit(page);
    m_keyword->setObjectName(QStringLiteral("keyword"));
    m_keyword->setPlaceholderText(QStringLiteral("キーワードを入力してください"));
    QHelpIndexWidget* index = m_engine->indexWidget();
    layout->addWidget(m_keyword);
    layout->addWidget(index, 1);
    connect(m_keyword, &QLineEdit::textChanged, index, [index](const QString& text) { index->filterIndices(text); });
    connect(m_keyword, &QLineEdit::returnPressed, index, &QHelpIndexWidget::activateCurrentItem);
    connect(index, &QHelpIndexWidget::documentActivated, this,
            [this](const QHelpLink& document) { showPage(document.url); });
    connect(index, &QHelpIndexWidget::documentsActivated, this, [this](const QList<QHelpLink>& documents) {
        if (!documents.isEmpty())
            showPage(documents.first().url);
    });
    return page;
}

// Full-text search. Its index is built in the background while the window opens.
QWidget* HelpWindow::makeSearchPage() {
    QHelpSearchEngine* search = m_engine->searchEngine();
    search->reindexDocumentation();
    auto* page = new QWidget(m_tabs);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(search->queryWidget());
    layout->addWidget(search->resultWidget(), 1);
    connect(search->queryWidget(), &QHelpSearchQueryWidget::search, this,
            [search] { search->search(search->queryWidget()->searchInput()); });
    connect(search->resultWidget(), &QHelpSearchResultWidget::requestShowLink, this, &HelpWindow::showPage);
    return page;
}

void HelpWindow::showContents() {
    bringUp(ContentsTab);
    showPage(startPage());
}

void HelpWindow::showSearch() {
    bringUp(KeywordTab);
    m_keyword->setFocus();
}

QString HelpWindow::currentPage() const {
    return m_browser->source().toString();
}

void HelpWindow::showPage(const QUrl& url) {
    m_browser->setSource(url);
}

void HelpWindow::bringUp(int tab) {
    m_tabs->setCurrentIndex(tab);
    show();
    raise();
    activateWindow();
}

}  // namespace kolvex
