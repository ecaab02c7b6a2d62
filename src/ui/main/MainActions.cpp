#include "ui/main/MainActions.h"

#include "platform/ErrorLogLabels.h"
#include "ui/common/Icons.h"

#include <QAction>
#include <QMenuBar>
#include <QToolBar>

namespace kolvex {

namespace {

using C = MainCommand;

// One menu item; an item without a name is a separator.
struct MenuItemRow {
    const char16_t* name;
    const char16_t* caption = nullptr;
    MainCommand command = C::Reset;
    QKeyCombination shortcut = {};
    bool checkable = false;
    QKeyCombination alsoShortcut = {};  // a second key, not shown in the menu
};

struct MenuRows {
    const char16_t* title;
    std::initializer_list<MenuItemRow> items;
};

constexpr MenuItemRow kSeparator{nullptr};

const MenuRows kMenus[] = {
    {u"ファイル(&F)",
     {{u"btnNew", u"新規(&N)", C::Reset, Qt::CTRL | Qt::Key_N},
      {u"btnOpen", u"開く(&O)...", C::Open, Qt::CTRL | Qt::Key_O},
      {u"btnSave1", u"上書き保存(&S)", C::Save, Qt::CTRL | Qt::Key_S},
      {u"btnSave", u"名前を付けて保存(&A)...", C::SaveAs},
      kSeparator,
      {u"btnClose", u"閉じる(&X)", C::Close, Qt::CTRL | Qt::SHIFT | Qt::Key_F4, false, Qt::CTRL | Qt::Key_Q}}},
    {u"表示(&V)",
     {{u"btnToolBar", u"ﾂｰﾙ ﾊﾞｰ(&T)", C::ToggleToolBar, {}, true},
      {u"btnStates", u"ｽﾃｰﾀｽ ﾊﾞｰ(&S)", C::ToggleStatusBar, {}, true}}},
    {u"操作(&S)",
     {{u"btnTyohuku", u"WF：重複ファイル削除(&W)", C::RunWF},
      {u"btnLha", u"FF：同一フォルダ⇔ファイル名削除(&F)", C::RunFF},
      {u"btnKara", u"EM：空フォルダ削除(&M)", C::RunEM},
      {u"btnRegist", u"EX：登録外拡張子ファイル削除(&X)", C::RunEX},
      {u"btnBlack", u"BL：ブラックリストファイル削除(&B)", C::RunBL},
      kSeparator,
      {u"btnSize", u"SZ：指定サイズ削除(&S)", C::RunSZ},
      {u"btnTenso", u"TR：ファイル転送(&T)", C::RunTR},
      {u"btnCache", u"PK：一括削除(&P)", C::RunPK},
      kSeparator,
      {u"btnStop", u"実行中の処理を終了(&E)", C::Stop, Qt::CTRL | Qt::Key_E},
      {u"btnAllClear", u"処理待ちリストをクリア(&C)", C::ClearQueue}}},
    {u"ツール(&T)",
     {{u"btnList_0", u"EX1：登録外拡張子設定(&X)...", C::EditExtensionList},
      {u"btnList_1", u"BL1：ブラックリスト設定(&B)...", C::EditBlacklist},
      kSeparator,
      {u"btnLog", u"削除した項目のみ履歴に出力(&D)", C::ToggleOnlyDeletedLogged, {}, true},
      {u"mnuAuto", u"日付ごとに履歴を自動保存(&A)", C::ToggleAutoSave, {}, true},
      {u"mnuFileName", u"削除・転送したファイル名を確認する(&C)", C::ToggleFileNamesLogged, {}, true},
      kSeparator,
      {u"btnOption", u"オプション(&O)...", C::Options, Qt::CTRL | Qt::Key_U}}},
    {u"ヘルプ(&H)",
     {{u"btnHelp", u"目次(&C)", C::HelpContents, QKeyCombination(Qt::Key_F1)},
      {u"btnOn", u"ﾄﾋﾟｯｸの検索(&S)...", C::HelpSearch},
      kSeparator,
      {u"mnuNewVer", u"最新バージョンを確認する(&N)", C::UpdateCheck},
      {u"btnVer", u"バージョン情報(&A)...", C::About}}},
};

// One toolbar button: its key (also its text), tooltip, image and command; no key: a separator.
struct ToolButtonRow {
    const char16_t* key;
    const char16_t* tooltip = nullptr;
    const char16_t* image = nullptr;
    MainCommand command = C::Reset;
};

constexpr ToolButtonRow kToolSeparator{nullptr};

const ToolButtonRow kToolButtons[] = {
    {u"新規", u"新規", u"New", C::Reset},
    {u"開く", u"開く", u"Open", C::Open},
    {u"上書き保存", u"上書き保存", u"Save", C::Save},
    kToolSeparator,
    {u"WF", u"重複ファイル削除", u"WF", C::RunWF},
    {u"FF", u"同一フォルダ⇔ファイル名削除", u"FF", C::RunFF},
    {u"EM", u"空フォルダ削除", u"EM", C::RunEM},
    {u"EX", u"登録外拡張子削除", u"EX", C::RunEX},
    {u"BL", u"ブラックリスト削除", u"BL", C::RunBL},
    kToolSeparator,
    {u"SZ", u"指定サイズファイル削除", u"SZ", C::RunSZ},
    {u"TR", u"ファイル転送", u"TR", C::RunTR},
    {u"PK", u"一括削除", u"PK", C::RunPK},
    kToolSeparator,
    {u"EX1", u"登録外拡張子設定", u"EX1", C::EditExtensionList},
    {u"BL1", u"ブラックリスト設定", u"BL1", C::EditBlacklist},
    kToolSeparator,
    {u"N", u"最新版を確認", u"N", C::UpdateCheck},
    {u"Help", u"バージョン情報", u"Help", C::About},
};

QString text(const char16_t* utf16) {
    return QString::fromUtf16(utf16);
}

}  // namespace

MainActions::MainActions(QObject* parent) : QObject(parent) {
    for (const MenuRows& rows : kMenus) {
        Menu menu{text(rows.title), {}};
        for (const MenuItemRow& row : rows.items) {
            if (row.name)
                addMenuItem(menu, text(row.name), text(row.caption), row.command, {row.shortcut, row.alsoShortcut},
                            row.checkable);
            else
                menu.items.append(nullptr);
        }
        m_menus.append(menu);
    }
    for (const ToolButtonRow& row : kToolButtons) {
        if (row.key)
            addToolButton(text(row.key), text(row.tooltip), text(row.image), row.command);
        else
            m_toolButtons.append(nullptr);
    }
}

void MainActions::withdraw(MainCommand command) {
    const auto [first, last] = m_commandItems.equal_range(command);
    for (auto item = first; item != last; ++item) item->second->setVisible(false);
}

void MainActions::addMenuItem(Menu& menu, const QString& name, const QString& caption, MainCommand command,
                              std::initializer_list<QKeyCombination> shortcuts, bool checkable) {
    auto* action = new QAction(caption, this);
    action->setObjectName(name);
    QList<QKeySequence> keys;
    for (QKeyCombination shortcut : shortcuts)
        if (shortcut != QKeyCombination())
            keys.append(QKeySequence(shortcut));
    action->setShortcuts(keys);
    action->setCheckable(checkable);
    connect(action, &QAction::triggered, this, [this, command] { Q_EMIT commandTriggered(command); });
    m_commandItems.emplace(command, action);
    menu.items.append(action);
    m_handlerNames.try_emplace(command, name.section(u'_', 0, 0) + ErrorLogLabel::clickSuffix);
}

void MainActions::addToolButton(const QString& key, const QString& tooltip, const QString& imageKey,
                                MainCommand command) {
    auto* action = new QAction(kolvexIcon(imageKey), key, this);
    action->setObjectName(QStringLiteral("Toolbar1_") + key);
    action->setToolTip(tooltip);
    connect(action, &QAction::triggered, this, [this, command] { Q_EMIT commandTriggered(command); });
    m_commandItems.emplace(command, action);
    m_toolButtons.append(action);
}

void MainActions::fillMenuBar(QMenuBar* menuBar) const {
    for (const Menu& menu : m_menus) {
        QMenu* shown = menuBar->addMenu(menu.title);
        for (QAction* item : menu.items) {
            if (item)
                shown->addAction(item);
            else
                shown->addSeparator();
        }
    }
}

void MainActions::fillToolBar(QToolBar* toolBar) const {
    for (QAction* button : m_toolButtons) {
        if (button)
            toolBar->addAction(button);
        else
            toolBar->addSeparator();
    }
}

QAction* MainActions::menuItem(const QString& name) const {
    for (const Menu& menu : m_menus) {
        for (QAction* item : menu.items) {
            if (item && item->objectName() == name)
                return item;
        }
    }
    return nullptr;
}

QString MainActions::handlerName(MainCommand command) const {
    const auto found = m_handlerNames.find(command);
    return found == m_handlerNames.end() ? QString() : found->second;
}

}  // namespace kolvex
