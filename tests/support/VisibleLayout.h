#pragma once

// What a user sees of a window, for offscreen tests of any window: every shown control lies
// inside the window, apart from every other, and shows its whole text; and no two shown
// controls or menu items answer the same Alt key. Header-only: only tests that link widgets
// include it.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QWidget>

namespace kolvex::test {

namespace visible {

// A control a user reads or works, not a piece inside another control.
inline bool isControl(const QWidget* widget) {
    for (const QWidget* up = widget->parentWidget(); up; up = up->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(up) || qobject_cast<const QComboBox*>(up) ||
            qobject_cast<const QToolBar*>(up))
            return false;
    return qobject_cast<const QLabel*>(widget) || qobject_cast<const QAbstractButton*>(widget) ||
           qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QAbstractItemView*>(widget);
}

inline QRect inWindow(const QWidget* widget, const QWidget* window) {
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

inline QString plainText(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

// Why a control does not show its whole text; empty when it does.
inline QString cutText(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        if (label->text().isEmpty() || label->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored)
            return {};  // made to give way (an elided path, a status that must not widen the window)
        if (label->wordWrap())
            return label->heightForWidth(label->width()) <= label->height() ? QString() : QStringLiteral("wrapped");
        const QSize hint = label->sizeHint();
        return label->width() >= hint.width() && label->height() >= hint.height() ? QString() : QStringLiteral("label");
    }
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        const int text = button->fontMetrics().horizontalAdvance(plainText(button->text()));
        return button->width() >= text + margin && button->height() >= button->fontMetrics().height()
                   ? QString()
                   : QStringLiteral("button");
    }
    if (const auto* box = qobject_cast<const QCheckBox*>(widget))
        return box->width() >= box->sizeHint().width() ? QString() : QStringLiteral("check box");
    if (const auto* selector = qobject_cast<const QComboBox*>(widget))
        return selector->width() >= selector->minimumSizeHint().width() ? QString() : QStringLiteral("selector");
    if (const auto* field = qobject_cast<const QLineEdit*>(widget))
        return field->width() >= field->minimumWidth() && field->height() >= field->fontMetrics().height()
                   ? QString()
                   : QStringLiteral("field");
    return {};
}

}  // namespace visible

// Every fault a user would see in the window as it stands, one line each.
inline QStringList layoutFaults(const QWidget* window) {
    QList<const QWidget*> controls;
    for (const QWidget* widget : window->findChildren<QWidget*>())
        if (widget->isVisibleTo(window) && visible::isControl(widget))
            controls.append(widget);
    QStringList faults;
    auto name = [](const QWidget* widget) {
        const auto* label = qobject_cast<const QLabel*>(widget);
        const auto* button = qobject_cast<const QAbstractButton*>(widget);
        return widget->objectName() + u'"' + (label ? label->text() : button ? button->text() : QString()) + u'"';
    };
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const QWidget* control = controls[i];
        const QRect placed = visible::inWindow(control, window);
        if (!window->rect().contains(placed) || placed.isEmpty())
            faults.append(QStringLiteral("outside: ") + name(control));
        if (const QString cut = visible::cutText(control); !cut.isEmpty())
            faults.append(QStringLiteral("cut %1: ").arg(cut) + name(control));
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            const QWidget* other = controls[j];
            if (control->isAncestorOf(other) || other->isAncestorOf(control))
                continue;
            if (placed.intersects(visible::inWindow(other, window)))
                faults.append(QStringLiteral("overlap: ") + name(control) + u' ' + name(other));
        }
    }
    return faults;
}

namespace visible {

inline QChar mnemonic(const QString& text) {
    for (qsizetype at = text.indexOf(u'&'); at >= 0 && at + 1 < text.size(); at = text.indexOf(u'&', at + 2))
        if (text[at + 1] != u'&')
            return text[at + 1].toUpper();
    return {};
}

inline QStringList clashes(const QList<QString>& texts) {
    QHash<QChar, QString> seen;
    QStringList found;
    for (const QString& text : texts) {
        const QChar key = mnemonic(text);
        if (key.isNull())
            continue;
        if (seen.contains(key))
            found.append(seen.value(key) + QStringLiteral(" / ") + text);
        else
            seen.insert(key, text);
    }
    return found;
}

}  // namespace visible

// Alt keys that two shown controls (buttons, and labels with a buddy) share, or two items of the
// menu bar or of one menu.
inline QStringList mnemonicClashes(const QWidget* window) {
    QList<QString> texts;
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window))
            continue;
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            texts.append(button->text());
        else if (const auto* label = qobject_cast<const QLabel*>(widget); label && label->buddy())
            texts.append(label->text());
    }
    QStringList found = visible::clashes(texts);
    for (const QMenuBar* bar : window->findChildren<QMenuBar*>()) {
        QList<QString> titles;
        for (const QAction* action : bar->actions()) titles.append(action->text());
        found += visible::clashes(titles);
    }
    for (const QMenu* menu : window->findChildren<QMenu*>()) {
        QList<QString> items;
        for (const QAction* action : menu->actions()) items.append(action->text());
        found += visible::clashes(items);
    }
    return found;
}

}  // namespace kolvex::test
