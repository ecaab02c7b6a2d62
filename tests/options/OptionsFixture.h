#pragma once

#include "context/AppContext.h"
#include "platform/DesktopLauncher.h"
#include "platform/ErrorLog.h"
#include "platform/LocalFileSystem.h"
#include "settings/SettingsFile.h"
#include "support/FakeClock.h"
#include "support/ScriptedPrompter.h"
#include "support/TempTree.h"
#include "ui/options/OptionsDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <memory>

namespace kolvex::test {

// An options dialog over a settings file in a temporary user folder, with a scripted prompter
// and a record of what the dialog asked of the scheduler's timer.
class OptionsFixture {
public:
    OptionsFixture() : errorLog(tree.root(), clock) {
        tree.file(QStringLiteral("Kolvex.ini"), "[Kolvex]\r\n");
        ini.setFileName(tree.path(QStringLiteral("Kolvex.ini")));
        ini.setSection(settingsSection());
        settings.system.SYS_SUB = QStringLiteral("0");
        // The dialog remembers its state in a file of this fixture's own.
        qputenv("XDG_STATE_HOME", tree.path(QStringLiteral("state")).toUtf8());
    }

    OptionsDialog& open() {
        dialog = std::make_unique<OptionsDialog>(context, [this](bool off) { timerOffCalls.append(off); });
        return *dialog;
    }

    template <typename T = QWidget>
    T* child(const QString& name) const {
        T* widget = dialog->findChild<T*>(name);
        if (!widget)
            qFatal("no child %s", qPrintable(name));
        return widget;
    }
    QLineEdit* edit(const QString& name) const { return child<QLineEdit>(name); }
    QPushButton* button(int index) const { return child<QPushButton>(QStringLiteral("btnRegist%1").arg(index)); }
    QTreeWidget* list() const { return child<QTreeWidget>(QStringLiteral("List")); }

    // Makes a category node current, as a click on it does.
    void showNode(int order) const {
        auto* categories = child<QTreeWidget>(QStringLiteral("Tree"));
        QTreeWidgetItemIterator it(categories);
        for (; *it; ++it)
            if ((*it)->data(0, Qt::UserRole).toInt() == order)
                break;
        if (!*it)
            qFatal("no node %d", order);
        categories->setCurrentItem(*it);
    }

    // Fills edit fields by object name: text for line edits, the entry's text for selectors,
    // a bool for checkboxes.
    void fill(const QVariantMap& values) const {
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            QWidget* widget = child(it.key());
            if (auto* line = qobject_cast<QLineEdit*>(widget))
                line->setText(it.value().toString());
            else if (auto* selector = qobject_cast<QComboBox*>(widget))
                selector->setCurrentIndex(selector->findText(it.value().toString()));
            else if (auto* box = qobject_cast<QCheckBox*>(widget))
                box->setChecked(it.value().toBool());
        }
    }

    void clickRow(int row) const {
        QTreeWidget* view = list();
        Q_EMIT view->itemClicked(view->topLevelItem(row), 0);
    }

    QStringList rowCells(int row) const {
        QStringList cells;
        QTreeWidgetItem* item = list()->topLevelItem(row);
        for (int c = 0; item && c < item->columnCount(); ++c) cells.append(item->text(c));
        return cells;
    }

    QString stored(const QString& key) const { return ini.GetString(key, QString()); }
    QString errorLogText() const { return QString::fromUtf8(tree.read(QStringLiteral("ErrorLog.txt"))); }

    TempTree tree;
    LocalFileSystem fileSystem;
    FakeClock clock;
    ScriptedPrompter prompter;
    XdgDesktopLauncher launcher;
    ErrorLog errorLog;
    cIniFile ini;
    Settings settings;
    AppContext context{fileSystem, clock, prompter, launcher, errorLog, ini, settings, QString(), QString()};
    QList<bool> timerOffCalls;
    std::unique_ptr<OptionsDialog> dialog;
};

}  // namespace kolvex::test
