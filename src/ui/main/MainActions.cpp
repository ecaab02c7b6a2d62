/*
 * Turns two constant tables, the menus and the toolbar buttons, into QActions owned by
 * MainActions. Each action emits commandTriggered with its MainCommand when triggered. The actions
 * are kept in display order, with nullptr standing for a separator. They are also indexed by
 * command, so a command with both a menu item and a tool button can be hidden in both places by
 * withdraw(). fillMenuBar and fillToolBar only add these existing actions to the bars.
 */
#include "ui/main/MainActions.h"

#include "platform/ErrorLogLabels.h"
#include "platform/Translation.h"
#include "ui/common/Icons.h"

#include <QAction>
#include <QMenuBar>
#include <QToolBar>

namespace kolvex {

namespace {

using C = MainCommand;

// One menu item; an item without a name is a separator.
struct MenuItemRow {
    // This becomes the action's object name. The part before its first underscore also forms the
    // command's handler name.
    const char16_t* name;
    const char* caption = nullptr;  // translated in the "MainWindow" context
    // Separators keep this default, but no action is ever made for them.
    MainCommand command = C::Reset;
    // An empty combination means no key and is dropped before setShortcuts.
    QKeyCombination shortcut = {};
    bool checkable = false;
    QKeyCombination alsoShortcut = {};  // a second key, not shown in the menu
};

struct MenuRows {
    const char* title;
    std::initializer_list<MenuItemRow> items;
};

constexpr MenuItemRow kSeparator{nullptr};

// Menu order and item order here are the order shown in the menu bar. Captions are only marked for
// translation here and are translated when the constructor runs.
const MenuRows kMenus[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "ファイル(&F)"),
     {{u"btnNew", QT_TRANSLATE_NOOP("MainWindow", "新規(&N)"), C::Reset, Qt::CTRL | Qt::Key_N},
      {u"btnOpen", QT_TRANSLATE_NOOP("MainWindow", "開く(&O)..."), C::Open, Qt::CTRL | Qt::Key_O},
      {u"btnSave1", QT_TRANSLATE_NOOP("MainWindow", "上書き保存(&S)"), C::Save, Qt::CTRL | Qt::Key_S},
      {u"btnSave", QT_TRANSLATE_NOOP("MainWindow", "名前を付けて保存(&A)..."), C::SaveAs},
      kSeparator,
      {u"btnClose", QT_TRANSLATE_NOOP("MainWindow", "閉じる(&X)"), C::Close, Qt::CTRL | Qt::SHIFT | Qt::Key_F4, false,
       Qt::CTRL | Qt::Key_Q}}},
    {QT_TRANSLATE_NOOP("MainWindow", "表示(&V)"),
     {{u"btnToolBar", QT_TRANSLATE_NOOP("MainWindow", "ﾂｰﾙ ﾊﾞｰ(&T)"), C::ToggleToolBar, {}, true},
      {u"btnStates", QT_TRANSLATE_NOOP("MainWindow", "ｽﾃｰﾀｽ ﾊﾞｰ(&S)"), C::ToggleStatusBar, {}, true}}},
    {QT_TRANSLATE_NOOP("MainWindow", "操作(&S)"),
     {{u"btnTyohuku", QT_TRANSLATE_NOOP("MainWindow", "WF：重複ファイル削除(&W)"), C::RunWF},
      {u"btnLha", QT_TRANSLATE_NOOP("MainWindow", "FF：同一フォルダ⇔ファイル名削除(&F)"), C::RunFF},
      {u"btnKara", QT_TRANSLATE_NOOP("MainWindow", "EM：空フォルダ削除(&M)"), C::RunEM},
      {u"btnRegist", QT_TRANSLATE_NOOP("MainWindow", "EX：登録外拡張子ファイル削除(&X)"), C::RunEX},
      {u"btnBlack", QT_TRANSLATE_NOOP("MainWindow", "BL：ブラックリストファイル削除(&B)"), C::RunBL},
      kSeparator,
      {u"btnSize", QT_TRANSLATE_NOOP("MainWindow", "SZ：指定サイズ削除(&S)"), C::RunSZ},
      {u"btnTenso", QT_TRANSLATE_NOOP("MainWindow", "TR：ファイル転送(&T)"), C::RunTR},
      {u"btnCache", QT_TRANSLATE_NOOP("MainWindow", "PK：一括削除(&P)"), C::RunPK},
      kSeparator,
      {u"btnStop", QT_TRANSLATE_NOOP("MainWindow", "実行中の処理を終了(&E)"), C::Stop, Qt::CTRL | Qt::Key_E},
      {u"btnAllClear", QT_TRANSLATE_NOOP("MainWindow", "処理待ちリストをクリア(&C)"), C::ClearQueue},
      kSeparator,
      {u"mnuUndo", QT_TRANSLATE_NOOP("MainWindow", "元に戻す(&U)"), C::Undo, Qt::CTRL | Qt::Key_Z}}},
    {QT_TRANSLATE_NOOP("MainWindow", "ツール(&T)"),
     {{u"btnList_0", QT_TRANSLATE_NOOP("MainWindow", "EX1：登録外拡張子設定(&X)..."), C::EditExtensionList},
      {u"btnList_1", QT_TRANSLATE_NOOP("MainWindow", "BL1：ブラックリスト設定(&B)..."), C::EditBlacklist},
      kSeparator,
      {u"btnLog",
       QT_TRANSLATE_NOOP("MainWindow", "削除した項目のみ履歴に出力(&D)"),
       C::ToggleOnlyDeletedLogged,
       {},
       true},
      {u"mnuAuto", QT_TRANSLATE_NOOP("MainWindow", "日付ごとに履歴を自動保存(&A)"), C::ToggleAutoSave, {}, true},
      {u"mnuFileName",
       QT_TRANSLATE_NOOP("MainWindow", "削除・転送したファイル名を確認する(&C)"),
       C::ToggleFileNamesLogged,
       {},
       true},
      kSeparator,
      {u"btnOption", QT_TRANSLATE_NOOP("MainWindow", "オプション(&O)..."), C::Options, Qt::CTRL | Qt::Key_U}}},
    {QT_TRANSLATE_NOOP("MainWindow", "ヘルプ(&H)"),
     {{u"btnHelp", QT_TRANSLATE_NOOP("MainWindow", "目次(&C)"), C::HelpContents, QKeyCombination(Qt::Key_F1)},
      {u"btnOn", QT_TRANSLATE_NOOP("MainWindow", "ﾄﾋﾟｯｸの検索(&S)..."), C::HelpSearch},
      kSeparator,
      {u"mnuNewVer", QT_TRANSLATE_NOOP("MainWindow", "最新バージョンを確認する(&N)"), C::UpdateCheck},
      {u"btnVer", QT_TRANSLATE_NOOP("MainWindow", "バージョン情報(&A)..."), C::About}}},
};

// One toolbar button: its key (also its text, translated), tooltip, image and command; no key: a
// separator. The key names the button whatever the language.
struct ToolButtonRow {
    // The key is used untranslated in the object name and, through translate(), as the caption. A
    // key without a translation shows as written.
    const char* key;
    const char* tooltip = nullptr;
    const char16_t* image = nullptr;
    MainCommand command = C::Reset;
};

constexpr ToolButtonRow kToolSeparator{nullptr};

// Every command here also has a menu item in kMenus, which is the only place handlerName gets its
// names from.
const ToolButtonRow kToolButtons[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "新規"), QT_TRANSLATE_NOOP("MainWindow", "新規"), u"New", C::Reset},
    {QT_TRANSLATE_NOOP("MainWindow", "開く"), QT_TRANSLATE_NOOP("MainWindow", "開く"), u"Open", C::Open},
    {QT_TRANSLATE_NOOP("MainWindow", "上書き保存"), QT_TRANSLATE_NOOP("MainWindow", "上書き保存"), u"Save", C::Save},
    kToolSeparator,
    {"WF", QT_TRANSLATE_NOOP("MainWindow", "重複ファイル削除"), u"WF", C::RunWF},
    {"FF", QT_TRANSLATE_NOOP("MainWindow", "同一フォルダ⇔ファイル名削除"), u"FF", C::RunFF},
    {"EM", QT_TRANSLATE_NOOP("MainWindow", "空フォルダ削除"), u"EM", C::RunEM},
    {"EX", QT_TRANSLATE_NOOP("MainWindow", "登録外拡張子削除"), u"EX", C::RunEX},
    {"BL", QT_TRANSLATE_NOOP("MainWindow", "ブラックリスト削除"), u"BL", C::RunBL},
    kToolSeparator,
    {"SZ", QT_TRANSLATE_NOOP("MainWindow", "指定サイズファイル削除"), u"SZ", C::RunSZ},
    {"TR", QT_TRANSLATE_NOOP("MainWindow", "ファイル転送"), u"TR", C::RunTR},
    {"PK", QT_TRANSLATE_NOOP("MainWindow", "一括削除"), u"PK", C::RunPK},
    kToolSeparator,
    {"EX1", QT_TRANSLATE_NOOP("MainWindow", "登録外拡張子設定"), u"EX1", C::EditExtensionList},
    {"BL1", QT_TRANSLATE_NOOP("MainWindow", "ブラックリスト設定"), u"BL1", C::EditBlacklist},
    kToolSeparator,
    {"N", QT_TRANSLATE_NOOP("MainWindow", "最新版を確認"), u"N", C::UpdateCheck},
    {"Help", QT_TRANSLATE_NOOP("MainWindow", "バージョン情報"), u"Help", C::About},
};

// Expects a null-terminated UTF-16 string.
QString text(const char16_t* utf16) {
    return QString::fromUtf16(utf16);
}

QString translated(const char* source) {
    return QCoreApplication::translate("MainWindow", source);
}

}  // namespace

MainActions::MainActions(QObject* parent) : QObject(parent) {
    for (const MenuRows& rows : kMenus) {
        Menu menu{translated(rows.title), {}};
        for (const MenuItemRow& row : rows.items) {
            if (row.name)
                addMenuItem(menu, text(row.name), translated(row.caption), row.command,
                            {row.shortcut, row.alsoShortcut}, row.checkable);
            else
                menu.items.append(nullptr);
        }
        m_menus.append(menu);
    }
    for (const ToolButtonRow& row : kToolButtons) {
        if (row.key)
            addToolButton(QString::fromUtf8(row.key), translated(row.key), translated(row.tooltip), text(row.image),
                          row.command);
        else
            m_toolButtons.append(nullptr);
    }
}

// Hides every action registered for the command, menu item and tool button alike. The actions stay
// in the lists, so the separators around them remain.
void MainActions::withdraw(MainCommand command) {
    const auto [first, last] = m_commandItems.equal_range(command);
    for (auto item = first; item != last; ++item) item->second->setVisible(false);
}

void MainActions::addMenuItem(Menu& menu, const QString& name, const QString& caption, MainCommand command,
                              std::initializer_list<QKeyCombination> shortcuts, bool checkable) {
    auto* action = new QAction(caption, this);
    action->setObjectName(name);
    QList<QKeySequence> keys;
    // Empty combinations are skipped. For Close, Ctrl+Shift+F4 comes first and is the key the menu
    // shows, while Ctrl+Q also triggers the action.
    for (QKeyCombination shortcut : shortcuts)
        if (shortcut != QKeyCombination())
            keys.append(QKeySequence(shortcut));
    action->setShortcuts(keys);
    action->setCheckable(checkable);
    connect(action, &QAction::triggered, this, [this, command] { Q_EMIT commandTriggered(command); });
    // A multimap, because a command can have both a menu item and a tool button.
    m_commandItems.emplace(command, action);
    menu.items.append(action);
    // try_emplace keeps the first name registered for a command. section('_', 0, 0) cuts at the
    // first underscore, so btnList_0 and btnList_1 both yield btnList followed by clickSuffix.
    m_handlerNames.try_emplace(command, name.section(u'_', 0, 0) + ErrorLogLabel::clickSuffix);
}

void MainActions::addToolButton(const QString& key, const QString& caption, const QString& tooltip,
                                const QString& imageKey, MainCommand command) {
    auto* action = new QAction(kolvexIcon(imageKey), caption, this);
    // Object names are Toolbar1_ plus the untranslated key, e.g. Toolbar1_WF, the same in every
    // language.
    action->setObjectName(QStringLiteral("Toolbar1_") + key);
    action->setToolTip(tooltip);
    connect(action, &QAction::triggered, this, [this, command] { Q_EMIT commandTriggered(command); });
    m_commandItems.emplace(command, action);
    m_toolButtons.append(action);
}

void MainActions::fillMenuBar(QMenuBar* menuBar) const {
    for (const Menu& menu : m_menus) {
        // Each call adds new QMenus, so calling it twice on one bar duplicates the menus while
        // sharing the actions.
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
    // Only menu items are searched, never tool buttons. An unknown name gives nullptr.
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
    // An empty QString for a command that never got a menu item.
    return found == m_handlerNames.end() ? QString() : found->second;
}

}  // namespace kolvex
