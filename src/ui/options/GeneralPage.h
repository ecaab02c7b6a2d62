#pragma once

#include "platform/InterfaceLanguage.h"
#include "settings/Settings.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace kolvex {

class FocusHighlighter;

// The general page: subfolder depth, close to the tray, timer off, start at log-on and the
// language of the windows, one row each from the top.
class GeneralPage : public QWidget {
public:
    GeneralPage(FocusHighlighter& highlighter, QWidget* parent);

    QLineEdit* depthField() const { return m_depth; }
    QCheckBox* closeToTray() const { return m_closeToTray; }
    QCheckBox* timerOff() const { return m_timerOff; }
    QCheckBox* startAtLogOn() const { return m_startAtLogOn; }
    QComboBox* languageBox() const { return m_language; }

    // Sets the controls in the order timer, close box, start-up, depth; the controls' own
    // change handlers run as for a user's change.
    void load(const SystemSettings& system);
    void store(SystemSettings& system) const;

    // The language is kept outside the settings file, and shown from the next start.
    void setLanguageChoice(LanguageChoice choice);
    LanguageChoice languageChoice() const;

private:
    QLabel* m_depthLabel;
    QLineEdit* m_depth;
    QLabel* m_depthNote;
    QCheckBox* m_closeToTray;
    QCheckBox* m_timerOff;
    QCheckBox* m_startAtLogOn;
    QComboBox* m_language;
};

}  // namespace kolvex
