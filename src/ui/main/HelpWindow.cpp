/*
 * Shows the help through a read-only QHelpEngine. HelpBrowser fetches qthelp pages from the
 * engine. HelpWindow checks the collection, then puts the engine's contents and keyword widgets
 * and a plain-text search tab beside that browser. The search reads every page's text once, when
 * its tab is built. Each hit row carries its page URL and spellings in item data; opening a row
 * shows the page and then marks those spellings.
 */
#include "ui/main/HelpWindow.h"

#include "platform/InterfaceLanguage.h"
#include "platform/Translation.h"
#include "ui/common/JapaneseFont.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kolvex {

namespace {

// The values are tab indexes, so they must match the order in which the constructor adds the tabs:
// contents, keywords, search.
enum Tab { ContentsTab = 0, KeywordTab = 1, SearchTab = 2 };

// A search hit's words as its page writes them.
constexpr int kSpellingsRole = Qt::UserRole + 1;

// The help in the language the windows speak: the Japanese pages, or the English ones in en/.
QString helpNamespace() {
    return installedLanguage() == Language::English ? QStringLiteral("org.kolvex.help.en")
                                                    : QStringLiteral("org.kolvex.help");
}

QUrl startPage() {
    const QString page = installedLanguage() == Language::English ? QStringLiteral("/doc/en/index.html")
                                                                  : QStringLiteral("/doc/index.html");
    return QUrl(QStringLiteral("qthelp://") + helpNamespace() + page);
}

}  // namespace

// Marks are dropped on every change of source, so a caller that marks words must do it after the
// page has loaded.
HelpBrowser::HelpBrowser(QHelpEngine& engine, QWidget* parent) : QTextBrowser(parent), m_engine(engine) {
    // Marks belong to the page they were made for.
    connect(this, &QTextBrowser::sourceChanged, this, [this] { setExtraSelections({}); });
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    // qthelp URLs, which cover the collection's pages and any links or images inside them, are
    // read from the engine. Every other scheme goes to QTextBrowser's own loading.
    if (name.scheme() == QStringLiteral("qthelp"))
        return m_engine.fileData(name);
    return QTextBrowser::loadResource(type, name);
}

void HelpBrowser::markWords(const QStringList& words) {
    QList<QTextEdit::ExtraSelection> marks;
    QTextCharFormat marked;
    marked.setBackground(QColor(255, 255, 0));
    for (const QString& word : words) {
        // find() with no flags ignores letter case. Each search resumes after the previous match,
        // and a null cursor ends the loop, so every occurrence of every word gets marked.
        for (QTextCursor at = document()->find(word); !at.isNull(); at = document()->find(word, at))
            marks.append({at, marked});
    }
    setExtraSelections(marks);
    // "first" is the first match of the first word in the list, not the earliest mark on the page.
    // With words {b, a} on a page reading "a b", the view scrolls to b.
    if (!marks.isEmpty()) {
        QTextCursor first = marks.first().cursor;
        // Collapsing the copy puts the caret at the end of the match without selecting the word.
        first.clearSelection();
        setTextCursor(first);
        ensureCursorVisible();
    }
}

HelpWindow::HelpWindow(const QString& collectionFile, QWidget* parent)
    : QMainWindow(parent),
      m_engine(new QHelpEngine(collectionFile, this)),
      m_tabs(new QTabWidget(this)),
      m_browser(new HelpBrowser(*m_engine, this)) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QCoreApplication::translate("Help", "Kolvex ヘルプ"));
    setFont(gothicFont());
    resize(860, 560);

    m_engine->setReadOnly(true);
    const QString missing = QCoreApplication::translate("Help", "ヘルプ ファイルが見つかりません。");
    // Each of the three checks below returns early with m_failureText set and m_ready still false.
    // The window then gets no tabs, no splitter and no start page.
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
    m_tabs->addTab(contents, QCoreApplication::translate("Help", "目次"));

    m_tabs->addTab(makeKeywordPage(), QCoreApplication::translate("Help", "キーワード"));
    m_tabs->addTab(makeSearchPage(), QCoreApplication::translate("Help", "検索"));

    auto* splitter = new QSplitter(this);
    splitter->addWidget(m_tabs);
    splitter->addWidget(m_browser);
    // Only the browser (index 1) grows when the window is resized. The initial 260 + 600 split
    // matches the 860-pixel width set above.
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
    m_keyword->setPlaceholderText(QCoreApplication::translate("Help", "キーワードを入力してください"));
    QHelpIndexWidget* index = m_engine->indexWidget();
    layout->addWidget(m_keyword);
    layout->addWidget(index, 1);
    connect(m_keyword, &QLineEdit::textChanged, index, [index](const QString& text) { index->filterIndices(text); });
    connect(m_keyword, &QLineEdit::returnPressed, index, &QHelpIndexWidget::activateCurrentItem);
    connect(index, &QHelpIndexWidget::documentActivated, this,
            [this](const QHelpLink& document) { showPage(document.url); });
    // A keyword linked to several pages emits documentsActivated, and the first page in that list
    // is opened without asking.
    connect(index, &QHelpIndexWidget::documentsActivated, this, [this](const QList<QHelpLink>& documents) {
        if (!documents.isEmpty())
            showPage(documents.first().url);
    });
    return page;
}

// Searches the text of every page for the words typed; a hit opens its page with them marked.
QWidget* HelpWindow::makeSearchPage() {
    // All page texts are read here, once, so later searches run on memory. The assignment replaces
    // the empty HelpSearch from the member initializer.
    m_search = HelpSearch(HelpSearch::readPages(*m_engine, helpNamespace()));
    auto* page = new QWidget(m_tabs);
    m_searchText = new QLineEdit(page);
    m_searchText->setObjectName(QStringLiteral("searchText"));
    m_searchText->setPlaceholderText(QCoreApplication::translate("Help", "検索する語を入力してください"));
    auto* start = new QPushButton(QCoreApplication::translate("Help", "検索(&S)"), page);
    start->setObjectName(QStringLiteral("searchButton"));
    m_searchResults = new QListWidget(page);
    m_searchResults->setObjectName(QStringLiteral("searchResults"));
    m_searchResults->setWordWrap(true);
    m_searchResults->setAlternatingRowColors(true);  // each hit is a title with the text around the word
    m_searchStatus = new QLabel(page);
    m_searchStatus->setObjectName(QStringLiteral("searchStatus"));

    auto* query = new QHBoxLayout;
    query->addWidget(m_searchText, 1);
    query->addWidget(start);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(query);
    layout->addWidget(m_searchStatus);
    layout->addWidget(m_searchResults, 1);

    connect(m_searchText, &QLineEdit::returnPressed, this, &HelpWindow::search);
    connect(start, &QPushButton::clicked, this, &HelpWindow::search);
    connect(m_searchResults, &QListWidget::itemActivated, this, &HelpWindow::showHit);
    connect(m_searchResults, &QListWidget::itemClicked, this, &HelpWindow::showHit);
    return page;
}

void HelpWindow::search() {
    m_searchResults->clear();
    // The words are checked separately because find() returns nothing both for a blank query and
    // for a query without hits. Only the second case gets the "not found" status; a blank query
    // just clears it.
    const bool searched = !HelpSearch::words(m_searchText->text()).isEmpty();
    const QList<HelpHit> hits = m_search.find(m_searchText->text());
    for (const HelpHit& hit : hits) {
        // Title and excerpt share one row, split by a newline. The URL goes in Qt::UserRole and
        // the page's spellings in kSpellingsRole, where showHit reads them back.
        auto* item = new QListWidgetItem(hit.title + u'\n' + hit.excerpt, m_searchResults);
        item->setData(Qt::UserRole, hit.url);
        item->setData(kSpellingsRole, hit.spellings);
    }
    if (!searched)
        m_searchStatus->clear();
    else if (hits.isEmpty())
        m_searchStatus->setText(QCoreApplication::translate("Help", "見つかりませんでした。"));
    else
        m_searchStatus->setText(
            QCoreApplication::translate("Help", "%n ページ見つかりました。", nullptr, int(hits.size())));
}

void HelpWindow::showHit(QListWidgetItem* item) {
    if (!item)
        return;
    // Loading comes first because the page change clears marks, so marks set before it would be
    // lost.
    showPage(item->data(Qt::UserRole).toUrl());
    m_browser->markWords(item->data(kSpellingsRole).toStringList());
}

QStringList HelpWindow::searchHits() const {
    QStringList pages;
    for (int row = 0; row < m_searchResults->count(); ++row)
        pages.append(m_searchResults->item(row)->data(Qt::UserRole).toUrl().fileName());
    return pages;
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
