/*
 * A single event filter shared by many entry fields. watch installs it on a field and can mark the
 * field as a wildcard. On focus in, the field is painted with the focused colour and its text is
 * selected; on focus out, it gets the normal colour back and an empty wildcard line edit is filled
 * with "*". The filter never consumes an event, so the fields handle their focus as usual.
 */
#include "ui/options/FocusHighlighter.h"

#include "ui/options/OptionsStyle.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace kolvex {
namespace {

void paintField(QWidget* field, const QColor& color) {
    QPalette palette = field->palette();
    // Both the Base and Button roles are painted, so text fields and button-like fields such as
    // combo boxes both show the colour.
    palette.setColor(QPalette::Base, color);
    palette.setColor(QPalette::Button, color);
    field->setPalette(palette);
}

}  // namespace

void FocusHighlighter::watch(QWidget* field, bool wildcardWhenEmpty) {
    field->installEventFilter(this);
    if (wildcardWhenEmpty)
        m_wildcardFields.insert(field);
}

bool FocusHighlighter::eventFilter(QObject* watched, QEvent* event) {
    auto* field = qobject_cast<QWidget*>(watched);
    if (!field)
        return false;
    if (event->type() == QEvent::FocusIn) {
        paintField(field, focusedFieldColor());
        m_text.selectAllText(field);
        // A click places the cursor after the focus arrives; select again once it has.
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason) {
            // The field may be destroyed before the zero-delay timer fires; the guarded pointer is
            // then null and the second selection is skipped.
            QPointer<QWidget> guarded(field);
            QTimer::singleShot(0, this, [this, guarded] {
                if (guarded)
                    m_text.selectAllText(guarded);
            });
        }
    } else if (event->type() == QEvent::FocusOut) {
        paintField(field, fieldColor());
        auto* edit = qobject_cast<QLineEdit*>(field);
        // Only line edits are filled; a wildcard field of another kind keeps its text.
        if (edit && m_wildcardFields.contains(field) && edit->text().isEmpty())
            edit->setText(QStringLiteral("*"));
    }
    // Returning false lets each watched widget still process its own focus and other events.
    return false;
}

}  // namespace kolvex
