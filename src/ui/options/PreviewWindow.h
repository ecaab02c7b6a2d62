#pragma once

#include "schedule/RegistrationPreview.h"

#include <QDialog>
#include <QTimer>

#include <memory>

class QLabel;
class QPushButton;
class QTableView;

namespace kolvex {

class PreviewItemsModel;

// The window of a preview (試行): what a registration's runs would delete or move, with why, as a
// preview on a worker thread finds it. Items appear as they come; a progress line with a stop
// button shows while it works; the totals, the sort by a column and a copy as text stay after.
// It changes nothing on disk, and it never holds up the options dialog.
class PreviewWindow : public QDialog {
    Q_OBJECT

public:
    // `heading` says what is previewed (the operation and its folder).
    PreviewWindow(const FileSystem& fileSystem, const ErrorLog& errorLog, PreviewRequest request,
                  const QString& heading, QWidget* parent = nullptr);
    ~PreviewWindow() override;

    PreviewItemsModel& items() const { return *m_model; }
    QTableView* table() const { return m_table; }
    bool isRunning() const { return m_timer.isActive(); }
    QString progressText() const;
    QString totalsText() const;

    // The stop button: the preview ends at its next check point.
    void stop();
    // The copy button: the selected rows, or every row when none is selected, as text.
    void copyToClipboard() const;

    // "合計 N件（X MB）".
    static QString totals(qint64 items, qint64 bytes);

Q_SIGNALS:
    // The preview ran to its end, not stopped: everything it found.
    void completed(qint64 items, qint64 bytes);

private:
    void takeWhatWasFound();

    std::unique_ptr<RegistrationPreview> m_preview;
    PreviewItemsModel* m_model;
    QTableView* m_table;
    QLabel* m_totals;
    QLabel* m_progress;
    QPushButton* m_stop;
    QTimer m_timer;
};

}  // namespace kolvex
