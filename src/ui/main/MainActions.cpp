#include "ui/main/MainActions.h"

#include "ui/common/Icons.h"

#include <QAction>
#include <QMenuBar>
#include <QToolBar>

namespace kolvex {

namespace {

QString s(const char16_t* text) { return QString::fromUtf16(text); }

}  // namespace

MainActions::MainActions(QObject* parent) : QObject(parent) {
    using C = MainCommand;

    Menu file{s(u"ファイル(&F)"), {}};
    addMenuItem(file, s(u"btnNew"), s(u"新規(&N)"), C::Reset, QKeySequence(Qt::CTRL | Qt::Key_N));
    addMenuItem(file, s(u"btnOpen"), s(u"開く(&O)..."), C::Open, QKeySequence(Qt::CTRL | Qt::Key_O));
    addMenuItem(file, s(u"btnSave1"), s(u"上書き保存(&S)"), C::Save, QKeySequence(Qt::CTRL | Qt::Key_S));
    addMenuItem(file, s(u"btnSave"), s(u"名前を付けて保存(&A)..."), C::SaveAs);
    file.items.append(nullptr);
    addMenuItem(file, s(u"btnClose"), s(u"閉じる(&X)"), C::Close, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F4));

    Menu view{s(u"表示(&V)"), {}};
    addMenuItem(view, s(u"btnToolBar"), s(u"ﾂｰﾙ ﾊﾞｰ(&T)"), C::ToggleToolBar, {}, true);
    addMenuItem(view, s(u"btnStates"), s(u"ｽﾃｰﾀｽ ﾊﾞｰ(&S)"), C::ToggleStatusBar, {}, true);

    Menu run{s(u"操作(&S)"), {}};
    addMenuItem(run, s(u"btnTyohuku"), s(u"WF：重複ファイル削除(&W)"), C::RunWF);
    addMenuItem(run, s(u"btnLha"), s(u"FF：同一フォルダ⇔ファイル名削除(&F)"), C::RunFF);
    addMenuItem(run, s(u"btnKara"), s(u"EM：空フォルダ削除(&M)"), C::RunEM);
    addMenuItem(run, s(u"btnRegist"), s(u"EX：登録外拡張子ファイル削除(&X)"), C::RunEX);
    addMenuItem(run, s(u"btnBlack"), s(u"BL：ブラックリストファイル削除(&B)"), C::RunBL);
    run.items.append(nullptr);
    addMenuItem(run, s(u"btnSize"), s(u"SZ：指定サイズ削除(&S)"), C::RunSZ);
    addMenuItem(run, s(u"btnTenso"), s(u"TR：ファイル転送(&T)"), C::RunTR);
    addMenuItem(run, s(u"btnCache"), s(u"PK：一括削除(&P)"), C::RunPK);
    run.items.append(nullptr);
    addMenuItem(run, s(u"btnStop"), s(u"実行中の処理を終了(&E)"), C::Stop, QKeySequence(Qt::CTRL | Qt::Key_E));
    addMenuItem(run, s(u"btnAllClear"), s(u"処理待ちリストをクリア(&C)"), C::ClearQueue);

    Menu tools{s(u"ツール(&T)"), {}};
    addMenuItem(tools, s(u"btnList_0"), s(u"EX1：登録外拡張子設定(&X)..."), C::EditExtensionList);
    addMenuItem(tools, s(u"btnList_1"), s(u"BL1：ブラックリスト設定(&B)..."), C::EditBlacklist);
    tools.items.append(nullptr);
    addMenuItem(tools, s(u"btnLog"), s(u"削除した項目のみ履歴に出力(&D)"), C::ToggleOnlyDeletedLogged, {}, true);
    addMenuItem(tools, s(u"mnuAuto"), s(u"日付ごとに履歴を自動保存(&A)"), C::ToggleAutoSave, {}, true);
    addMenuItem(tools, s(u"mnuFileName"), s(u"削除・転送したファイル名を確認する(&C)"), C::ToggleFileNamesLogged, {},
                true);
    tools.items.append(nullptr);
    addMenuItem(tools, s(u"btnOption"), s(u"オプション(&O)..."), C::Options, QKeySequence(Qt::CTRL | Qt::Key_U));

    Menu help{s(u"ヘルプ(&H)"), {}};
    addMenuItem(help, s(u"btnHelp"), s(u"目次(&C)"), C::HelpContents, QKeySequence(Qt::Key_F1));
    addMenuItem(help, s(u"btnOn"), s(u"ﾄﾋﾟｯｸの検索(&S)..."), C::HelpSearch);
    help.items.append(nullptr);
    addMenuItem(help, s(u"mnuNewVer"), s(u"最新バージョンを確認する(&N)"), C::UpdateCheck);
    addMenuItem(help, s(u"btnVer"), s(u"バージョン情報(&A)..."), C::About);

    m_menus = {file, view, run, tools, help};

    addToolButton(s(u"新規"), s(u"新規"), s(u"New"), C::Reset);
    addToolButton(s(u"開く"), s(u"開く"), s(u"Open"), C::Open);
    addToolButton(s(u"上書き保存"), s(u"上書き保存"), s(u"Save"), C::Save);
    m_toolButtons.append(nullptr);
    addToolButton(s(u"WF"), s(u"重複ファイル削除"), s(u"WF"), C::RunWF);
    addToolButton(s(u"FF"), s(u"同一フォルダ⇔ファイル名削除"), s(u"FF"), C::RunFF);
    addToolButton(s(u"EM"), s(u"空フォルダ削除"), s(u"EM"), C::RunEM);
    addToolButton(s(u"EX"), s(u"登録外拡張子削除"), s(u"EX"), C::RunEX);
    addToolButton(s(u"BL"), s(u"ブラックリスト削除"), s(u"BL"), C::RunBL);
    m_toolButtons.append(nullptr);
    addToolButton(s(u"SZ"), s(u"指定サイズファイル削除"), s(u"SZ"), C::RunSZ);
    addToolButton(s(u"TR"), s(u"ファイル転送"), s(u"TR"), C::RunTR);
    addToolButton(s(u"PK"), s(u"一括削除"), s(u"PK"), C::RunPK);
    m_toolButtons.append(nullptr);
    addToolButton(s(u"EX1"), s(u"登録外拡張子設定"), s(u"EX1"), C::EditExtensionList);
    addToolButton(s(u"BL1"), s(u"ブラックリスト設定"), s(u"BL1"), C::EditBlacklist);
    m_toolButtons.append(nullptr);
    addToolButton(s(u"N"), s(u"最新版を確認"), s(u"N"), C::UpdateCheck);
    addToolButton(s(u"Help"), s(u"バージョン情報"), s(u"Help"), C::About);
}

QAction* MainActions::addMenuItem(Menu& menu, const QString& name, const QString& caption, MainCommand command,
                                  const QKeySequence& shortcut, bool checkable) {
    auto* action = new QAction(caption, this);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    action->setCheckable(checkable);
    connect(action, &QAction::triggered, this, [this, command] { Q_EMIT commandTriggered(command); });
    menu.items.append(action);
    m_handlerNames.try_emplace(command, name.section(u'_', 0, 0) + QStringLiteral("_Click"));
    return action;
}

void MainActions::addToolButton(const QString& key, const QString& tooltip, const QString& imageKey,
                                MainCommand command) {
    auto* action = new QAction(kolvexIcon(imageKey), key, this);
    action->setObjectName(QStringLiteral("Toolbar1_") + key);
    action->setData(key);
    action->setToolTip(tooltip);
    connect(action, &QAction::triggered, this, [this, command] { Q_EMIT commandTriggered(command); });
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

QAction* MainActions::toolButton(const QString& key) const {
    for (QAction* button : m_toolButtons) {
        if (button && button->data().toString() == key)
            return button;
    }
    return nullptr;
}

}  // namespace kolvex
