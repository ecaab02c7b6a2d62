#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabWidget>
#include <QWidget>

namespace kolvex::test {

// Every text a user can read in a widget and its children, each with where it was found: window
// titles, labels, buttons, group boxes, placeholders, combo-box entries, tab titles, the items and
// headers of lists, trees and tables, menus, toolbar and menu items, and tooltips.
inline QStringList visibleTexts(QWidget& root) {
    QStringList texts;
    const auto add = [&texts](const QObject* where, const QString& text) {
        if (!text.isEmpty())
            texts.append(where->objectName() + QStringLiteral(": ") + text);
    };
    const auto addModel = [&](const QAbstractItemView* view) {
        const QAbstractItemModel* model = view->model();
        if (!model)
            return;
        for (int column = 0; column < model->columnCount(); ++column)
            add(view, model->headerData(column, Qt::Horizontal).toString());
        std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& parent) {
            for (int row = 0; row < model->rowCount(parent); ++row) {
                for (int column = 0; column < model->columnCount(parent); ++column) {
                    const QModelIndex index = model->index(row, column, parent);
                    add(view, index.data(Qt::DisplayRole).toString());
                    add(view, index.data(Qt::ToolTipRole).toString());
                }
                walk(model->index(row, 0, parent));
            }
        };
        walk({});
    };
    QList<QWidget*> widgets = root.findChildren<QWidget*>();
    widgets.prepend(&root);
    for (QWidget* widget : std::as_const(widgets)) {
        if (widget->isWindow())
            add(widget, widget->windowTitle());
        add(widget, widget->toolTip());
        if (auto* label = qobject_cast<QLabel*>(widget))
            add(label, label->text());
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            add(button, button->text());
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            add(group, group->title());
        else if (auto* edit = qobject_cast<QLineEdit*>(widget))
            add(edit, edit->placeholderText());
        else if (auto* combo = qobject_cast<QComboBox*>(widget))
            for (int i = 0; i < combo->count(); ++i) add(combo, combo->itemText(i));
        else if (auto* tabs = qobject_cast<QTabWidget*>(widget))
            for (int i = 0; i < tabs->count(); ++i) add(tabs, tabs->tabText(i));
        else if (auto* menu = qobject_cast<QMenu*>(widget))
            add(menu, menu->title());
        else if (auto* bar = qobject_cast<QStatusBar*>(widget))
            add(bar, bar->currentMessage());
        if (auto* view = qobject_cast<QAbstractItemView*>(widget))
            addModel(view);
        for (const QAction* action : widget->actions()) {
            add(action, action->text());
            add(action, action->toolTip());
        }
    }
    for (const QAction* action : root.findChildren<QAction*>()) add(action, action->text());
    return texts;
}

// The texts among them that hold Japanese: kana, kanji, Japanese punctuation or full-width forms.
// The ideographic space is no language: rows and headings use it as a separator in English too. Only a text itself
// counts, not the name of the object it was found on (visibleTexts puts that first, with ": ").
inline QStringList japaneseTexts(const QStringList& texts) {
    static const QRegularExpression japanese(
        QStringLiteral("[\\x{3001}-\\x{30FF}\\x{3400}-\\x{4DBF}\\x{4E00}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]"));
    QStringList found;
    for (const QString& text : texts) {
        const qsizetype shown = text.indexOf(QStringLiteral(": "));
        if (text.mid(shown < 0 ? 0 : shown + 2).contains(japanese))
            found.append(text);
    }
    return found;
}

}  // namespace kolvex::test
