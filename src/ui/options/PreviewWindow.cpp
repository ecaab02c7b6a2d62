/*
 * A non-modal window that runs one registration preview and lists what it finds. The constructor
 * starts the RegistrationPreview and a 100 ms timer; each tick, takeWhatWasFound moves the items
 * found so far into the PreviewItemsModel and refreshes the totals and progress labels, and once
 * the preview reports finished it takes the last items, stops the timer and, unless stopped, emits
 * completed with the totals. stop only asks the worker to stop; the finished state still arrives
 * through a tick. Size and column widths are restored from and kept in the "preview" window state.
 */
#include "ui/options/PreviewWindow.h"

#include "platform/Translation.h"
#include "schedule/SizeText.h"
#include "ui/common/JapaneseFont.h"
#include "ui/common/WindowState.h"
#include "ui/options/PreviewItemsModel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

namespace kolvex {
namespace {

constexpr int kPollMs = 100;  // how often found items are taken into the list

const QString kStateSection = QStringLiteral("preview");

// Plain text keeps a heading or path that contains markup characters from being read as rich text.
QLabel* label(const QString& name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QPushButton* button(const QString& name, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // Not auto-default, so none of the buttons becomes the default on taking focus and gets
    // pressed by Enter.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

// %n chooses the plural form from the item count, while %1 takes the byte amount as amountText
// writes it.
QString PreviewWindow::totals(qint64 items, qint64 bytes) {
    return QCoreApplication::translate("Preview", "合計 %n件（%1）", nullptr, translationCount(items))
        .arg(amountText(bytes));
}

PreviewWindow::PreviewWindow(const FileSystem& fileSystem, const ErrorLog& errorLog, PreviewRequest request,
                             const QString& heading, QWidget* parent)
    : QDialog(parent),
      m_preview(std::make_unique<RegistrationPreview>(fileSystem, errorLog, std::move(request))),
      m_model(new PreviewItemsModel(this)) {
    setObjectName(QStringLiteral("frmPreview"));
    setWindowTitle(QCoreApplication::translate("Preview", "試行"));
    // Closing deletes the window, which runs the destructor that keeps the state and frees
    // m_preview.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setFont(gothicFont());
    setSizeGripEnabled(true);

    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("lstItems"));
    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Unsorted, the items stand in the order the runs would act on them.
    m_table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    m_table->horizontalHeader()->setSortIndicatorShown(true);
    // Enabling sorting sorts at once by the indicator's section; set to -1 above, that reaches the
    // model's sort as -1, which it ignores.
    m_table->setSortingEnabled(true);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Fixed rows one font height plus 6 pixels tall spare the view from measuring each of many
    // rows.
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->setWordWrap(false);
    // Widths fixed once: measuring the contents of many thousand rows would hold up the window.
    const int character = m_table->fontMetrics().horizontalAdvance(u'あ');
    // Widths are counted in advances of 'あ', e.g. 30 of them for the path column; one entry per
    // model column.
    const int widths[] = {9, 4, 30, 6, 11, 24, 18};  // in full-width characters, column by column
    for (int column = 0; column < int(std::size(widths)); ++column)
        m_table->horizontalHeader()->resizeSection(column, widths[column] * character);

    m_totals = label(QStringLiteral("lblTotals"), totals(0, 0), this);
    m_progress = label(QStringLiteral("lblProgress"), QString(), this);
    m_stop = button(QStringLiteral("btnStop"), QCoreApplication::translate("Preview", "中止(&S)"), this);
    QPushButton* copy = button(QStringLiteral("btnCopy"), QCoreApplication::translate("Preview", "コピー(&C)"), this);
    QPushButton* close = button(QStringLiteral("btnClose"), QCoreApplication::translate("Preview", "閉じる"), this);

    auto* progressRow = new QHBoxLayout;
    progressRow->addWidget(m_progress, 1);
    progressRow->addWidget(m_stop);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_totals, 1);
    buttons->addWidget(copy);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label(QStringLiteral("lblHeading"), heading, this));
    layout->addWidget(m_table, 1);
    layout->addLayout(progressRow);
    layout->addWidget(
        label(QStringLiteral("lblCaveat"),
              QCoreApplication::translate(
                  "Preview", "一覧は試行した時点のものです。実際の実行では、その時点のファイルが対象になります。"),
              this));
    layout->addLayout(buttons);
    resize(1000, 460);
    const WindowState state = WindowState::read(kStateSection);
    state.restoreGeometry(*this);
    state.restoreColumns(m_table->objectName(), *m_table->horizontalHeader());

    connect(m_stop, &QPushButton::clicked, this, &PreviewWindow::stop);
    connect(copy, &QPushButton::clicked, this, &PreviewWindow::copyToClipboard);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    // The platform's Copy key copies the same rows as the button.
    connect(new QShortcut(QKeySequence::Copy, m_table), &QShortcut::activated, this, &PreviewWindow::copyToClipboard);
    m_timer.setInterval(kPollMs);
    connect(&m_timer, &QTimer::timeout, this, &PreviewWindow::takeWhatWasFound);
    // What is found is taken at the timer's ticks, so that `completed` reaches whoever connects
    // to it right after construction.
    m_progress->setText(QCoreApplication::translate("Preview", "試行中…"));
    m_preview->start();
    m_timer.start();
}

// Closing the window ends the preview; the worker stops at its next check point. The next preview
// window opens at this one's size and column widths.
PreviewWindow::~PreviewWindow() {
    WindowState state = WindowState::read(kStateSection);
    state.keepGeometry(*this);
    state.keepColumns(m_table->objectName(), *m_table->horizontalHeader());
    state.write();
}

void PreviewWindow::stop() {
    // The button is disabled at once so the request is made only once; the label changes when a
    // later tick sees finished.
    m_preview->requestStop();
    m_stop->setEnabled(false);
}

QString PreviewWindow::progressText() const {
    return m_progress->text();
}

QString PreviewWindow::totalsText() const {
    return m_totals->text();
}

void PreviewWindow::takeWhatWasFound() {
    m_model->append(m_preview->takeItems());
    const PreviewProgress progress = m_preview->progress();
    m_totals->setText(totals(progress.items, progress.bytes));
    const QString folders =
        QCoreApplication::translate("Preview", "フォルダ %1 / %2").arg(progress.entriesDone).arg(progress.entriesTotal);
    // While running, the line reads e.g. 試行中… 12件（フォルダ 3 / 10）.
    if (!progress.finished) {
        m_progress->setText(
            QCoreApplication::translate("Preview", "試行中… %n件（%1）", nullptr, translationCount(progress.items))
                .arg(folders));
        return;
    }
    m_model->append(m_preview->takeItems());  // what came between the two looks
    // Stopping the timer first means completed is emitted at most once per window.
    m_timer.stop();
    m_stop->setEnabled(false);
    // A stopped preview emits nothing, so its partial totals never reach completed's receivers.
    if (progress.stopped) {
        m_progress->setText(QCoreApplication::translate("Preview", "試行を中止しました。（%1）").arg(folders));
        return;
    }
    m_progress->setText(QCoreApplication::translate("Preview", "試行が終わりました。（%1）").arg(folders));
    Q_EMIT completed(progress.items, progress.bytes);
}

void PreviewWindow::copyToClipboard() const {
    QList<int> rows;
    for (const QModelIndex& index : m_table->selectionModel()->selectedRows()) rows.append(index.row());
    // Selected rows are view rows; sorting them copies in on-screen order, whatever order they
    // were selected in.
    std::sort(rows.begin(), rows.end());
    // With no selection, every row is copied.
    if (rows.isEmpty())
        for (int row = 0; row < m_model->rowCount(); ++row) rows.append(row);
    QGuiApplication::clipboard()->setText(m_model->copyText(rows));
}

}  // namespace kolvex
