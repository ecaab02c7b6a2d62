#pragma once

#include "context/AppContext.h"
#include "ui/options/PermanentDeletions.h"
#include "ui/options/RegistrationInput.h"
#include "ui/options/RegistrationPage.h"
#include "ui/options/WorkingCopy.h"

#include <QDialog>

#include <functional>
#include <optional>

class QFrame;
class QLabel;
class QPushButton;
class QSplitter;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;
class QWidget;

namespace kolvex {

class FocusHighlighter;
class GeneralPage;
class PreviewWindow;
class RegistrationEditor;
class RegistrationListView;

// The options dialog: registrations of every operation and the general options. The category
// tree stands left of the pages, split by a splitter; the buttons run along the bottom.
// `setSchedulerTimerOff` switches the scheduler's tick off (true) or on (false) at once.
class OptionsDialog : public QDialog {
    Q_OBJECT

public:
    OptionsDialog(AppContext& context, std::function<void(bool)> setSchedulerTimerOff, QWidget* parent = nullptr);
    ~OptionsDialog() override;

    // Whether there are changes that 反映 has not taken over; closing then asks first.
    bool hasUnappliedChanges() const { return m_changed; }
    // The close box and Escape: ask before unapplied changes are lost.
    void reject() override;

    // 試行: previews the registration as the edit pane holds it, in a window of its own.
    void previewEditPane();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // A registration page's edit pane as the user left it for another node.
    struct Draft {
        RegistrationInput input;
        std::optional<int> selectedRow;
    };

    void createWidgets();
    void layOutWindow();
    void connectHandlers();
    void loadFromSettings();
    // Size, splitter, open nodes and column widths as the last opening left them.
    void restoreWindowState();
    void keepWindowState() const;

    void takeSettings();
    void fillTree();
    int treeWidthForLabels();
    void keepRoomForEveryPage();
    void startList(int nodeOrder);
    void fillListFromSettings();
    void showPageFor(const QString& code);
    void clearEditPane();
    void openNode(QTreeWidgetItem* node);
    // Leaving a registration page keeps its half-filled edit pane and its columns' widths;
    // coming back shows them again.
    void keepPageState();
    void restorePageState();

    // The four buttons; failures are logged as the buttons' handler.
    void runButton(const std::function<void()>& action);
    void addRegistration();
    void updateRegistration();
    void deleteRegistration();
    void applyChanges();
    // The edit pane's registration as a row; nothing, after its message, when a check fails.
    std::optional<RegistrationRow> checkedEditPane();
    void addOrUpdate(bool update);
    void deleteSelected();
    void applyAll();
    void finishRowEdit();
    void loadRow(int row);
    void sortListBy(int column);

    // Before 反映 makes registrations delete for good: asks once; false when nothing is to apply.
    bool confirmPermanentDeletions();
    PreviewWindow* startPreview(OperationCode code, const RegistrationRow& row);
    // The subfolder depth a preview walks to: the general page's, while it is a valid one.
    QString previewDepth() const;
    QString previewKey(OperationCode code, const RegistrationRow& row) const;

    void setStartAtLogOn(bool checked);
    void markChanged();
    void browseForFolder(int index);

    AppContext& m_context;
    std::function<void(bool)> m_setSchedulerTimerOff;
    WorkingCopy m_working;
    std::optional<RegistrationPage> m_page;
    int m_currentNode = 0;  // creation order of the current node; 0 for none
    bool m_changed = false;
    bool m_everShown = false;
    QHash<OperationCode, Draft> m_drafts;
    QHash<OperationCode, QList<int>> m_columnWidths;

    FocusHighlighter* m_highlighter;
    QSplitter* m_splitter;
    QLabel* m_treeTitle;
    QTreeWidget* m_tree;
    QLabel* m_pageTitle;
    QStackedWidget* m_pages;
    QWidget* m_registrationPage;
    QVBoxLayout* m_registrationRows;
    RegistrationListView* m_list;
    RegistrationEditor* m_editor;
    GeneralPage* m_general;
    QLabel* m_description;
    QFrame* m_separator;
    QPushButton* m_addButton;
    QPushButton* m_updateButton;
    QPushButton* m_deleteButton;
    QPushButton* m_applyButton;
    QPushButton* m_previewButton;
    QHash<QString, PreviewTotals> m_previewed;  // completed previews in this dialog, by registration
};

}  // namespace kolvex
