#pragma once

#include "ui/common/FieldSelection.h"

#include <QObject>
#include <QSet>

class QWidget;

namespace kolvex {

// Gives an entry field a light cyan background and selects its whole text while it has the
// focus; white again when the focus leaves. Fields marked as wildcards become "*" when they
// are left empty.
class FocusHighlighter : public QObject {
public:
    explicit FocusHighlighter(QObject* parent) : QObject(parent) {}

    void watch(QWidget* field, bool wildcardWhenEmpty = false);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FieldSelection m_text;
    QSet<QObject*> m_wildcardFields;
};

}  // namespace kolvex
