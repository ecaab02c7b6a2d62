#pragma once

#include "context/AppContext.h"
#include "ui/options/PermanentDeletions.h"
#include "ui/options/RegistrationPage.h"
#include "ui/options/WorkingCopy.h"

#include <QDialog>

#include <array>
#include <functional>
#include <optional>

class QFrame;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace kolvex {

class FocusHighlighter;
class GeneralPage;
class PreviewWindow;
class RegistrationEditor;
class RegistrationListView;
class SplitterGrip;

// The options dialog: registrations of every operation and the general options.
// `setSchedulerTimerOff` switches the scheduler's tick off (true) or on (false) at once.
class frmOption : public QDialog {
    Q_OBJECT

public:
    frmOption(AppContext& context, std::function<void(bool)> setSchedulerTimerOff, QWidget* parent = nullptr);
    ~frmOption() override;

    // Whether there are changes that 反映 has not taken over; closing then asks first.
    bool hasUnappliedChanges() const { return m_changed; }
    // The tree's width, in 1/1440 inch.
    int splitterPosition() const { return m_splitter; }
    // Moves the splitter, kept at least 1500 from either side, and lays the window out again.
    void S_SetSplitter(int position);

    // The close box and Escape: ask before unapplied changes are lost.
    void reject() override;

    // 試行: previews the registration as the edit pane holds it, in a window of its own.
    void btnPreview_Click();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createWidgets();
    void connectHandlers();
    void Form_Load();

    void S_InitSetting();
    void S_InitTree();
    void fitTreeToLabels();
    void keepEveryPageWhole();
    void S_InitList(int nodeOrder);
    void S_SetControls();
    void S_SetVisible(const QString& code);
    void S_ClearControls();
    void Tree_NodeClick(QTreeWidgetItem* node);

    void btnRegist_Click(int index);
    // The edit pane's registration as a row; nothing, after its message, when a check fails.
    std::optional<RegistrationRow> checkedEditPane();
    void addOrUpdate(bool update);
    void deleteSelected();
    void applyAll();
    void finishRowEdit();
    void List_ItemClick(int row);
    void List_ColumnClick(int column);

    // Before 反映 makes registrations delete for good: asks once; false when nothing is to apply.
    bool confirmPermanentDeletions();
    PreviewWindow* startPreview(OperationCode code, const RegistrationRow& row);
    // The subfolder depth a preview walks to: the general page's, while it is a valid one.
    Element<qint64> previewDepth() const;
    QString previewKey(OperationCode code, const RegistrationRow& row) const;

    void chkStart_Click(bool checked);
    void markChanged();
    void F_GetFolder(int index);

    void layoutWindow();
    void dragSplitterTo(int offset);
    void releaseSplitter();

    AppContext& m_context;
    std::function<void(bool)> m_setSchedulerTimerOff;
    WorkingCopy m_working;
    std::optional<RegistrationPage> m_page;
    int m_currentNode = 0;  // creation order of the current node; 0 for none
    bool m_changed = false;
    int m_splitter;  // 1/1440 inch

    FocusHighlighter* m_highlighter;
    QLabel* m_treeTitle;
    QTreeWidget* m_tree;
    SplitterGrip* m_handle;
    QWidget* m_dragBar;
    QLabel* m_pageTitle;
    RegistrationListView* m_list;
    RegistrationEditor* m_editor;
    GeneralPage* m_general;
    QLabel* m_description;
    QFrame* m_separator;
    std::array<QPushButton*, 4> m_buttons;
    QPushButton* m_previewButton;
    QHash<QString, PreviewTotals> m_previewed;  // completed previews in this dialog, by registration
};

}  // namespace kolvex
