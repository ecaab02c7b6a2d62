/*
 * Tracks the history file the log belongs to: the name lives in the settings, the path in m_path,
 * and the caption follows the name. Save and Save As write the whole log and then take the file's
 * name, while Open and a change of day empty the log and read a file in. Automatic saving hands
 * the kept text to the writer thread at once, unless the one-second cooldown runs; then the rows
 * wait for its end or for a flush. Commands that touch the file first wait for automatic writes
 * still queued.
 */
#include "log/HistoryController.h"

#include "log/HistoryFile.h"
#include "log/RenderedHistory.h"
#include "platform/ErrorLogLabels.h"
#include "platform/FileWriting.h"
#include "platform/PathNames.h"

namespace kolvex {
namespace {

constexpr QLatin1StringView kModule = ErrorLogLabel::frmMain;

QString saveFilter() {
    return QCoreApplication::translate("History", "ログファイル(*.log);;全てのファイル(*)");
}
QString openFilter() {
    return QCoreApplication::translate("History", "ログファイル(*.log)");
}

}  // namespace

HistoryController::HistoryController(ResultLogModel& log, AppContext& context, QObject* parent)
    : QObject(parent), m_log(log), m_context(context), m_text(log) {
    if (m_context.settings().system.historyName.isEmpty())
        m_context.settings().system.historyName = untitledName();
    // After each automatic save the timer runs for one second, and batches arriving meanwhile are
    // only marked pending.
    m_cooldown.setSingleShot(true);
    m_cooldown.setInterval(1000);
    connect(&m_cooldown, &QTimer::timeout, this, &HistoryController::onCooldownEnded);
    connect(&m_writer, &HistoryWriter::written, this, &HistoryController::onWritten);
}

QString HistoryController::caption() const {
    return currentName() + QStringLiteral(" - Kolvex");
}

void HistoryController::setName(const QString& name) {
    m_context.settings().system.historyName = name;
    Q_EMIT captionChanged(caption());
}

void HistoryController::writeHistoryFile() {
    m_writer.waitForWrites();  // an older automatic save must not land after this one
    // Renders every row of the model with the header directly, not from the kept pieces; a failed
    // write is raised as PermissionDenied.
    if (!writeFileAtomically(m_path, renderLogRows(m_log, 0, m_log.size(), true)))
        throw KolvexError(FailureKind::PermissionDenied);
}

void HistoryController::readHistoryFile(const QString& procedureLabel) {
    m_writer.waitForWrites();  // the file may be one still being saved
    setName(historyBaseName(m_path));
    const HistoryReading reading = readHistory(m_path);
    m_log.appendRows(reading.rows);  // rows read before a damaged record stay
    if (reading.failure)
        m_context.errorLog.write(kModule, procedureLabel, failureOf(*reading.failure));
}

// Save As and Open propose the user folder and the caption's text before its first "-".
QString HistoryController::proposedPath() const {
    return withTrailingSlash(m_context.userFolder) + caption().section(u'-', 0, 0);
}

bool HistoryController::chooseSavePath(const QString& caption, const QString& initialPath) {
    const QString chosen = m_context.prompter.saveFileName(caption, initialPath, saveFilter());
    if (chosen.isEmpty())
        return false;
    m_path = chosen;
    return true;
}

// The name follows the file only once it has been written.
void HistoryController::writeAndTakeName() {
    writeHistoryFile();
    setName(historyBaseName(m_path));
}

void HistoryController::save() {
    m_context.errorLog.guard(kModule, ErrorLogLabel::btnSave1_Click, [this] {
        // Only an untitled log asks for a path, and a named one is rewritten at m_path. Cancelling
        // the dialog leaves without writing.
        if (currentName() == untitledName() &&
            !chooseSavePath(QCoreApplication::translate("History", "上書き保存"), untitledName()))
            return;
        writeAndTakeName();
    });
}

void HistoryController::saveAs() {
    m_context.errorLog.guard(kModule, ErrorLogLabel::btnSave_Click, [this] {
        if (chooseSavePath(QCoreApplication::translate("History", "名前を付けて保存"), proposedPath()))
            writeAndTakeName();
    });
}

void HistoryController::open() {
    const QString label = ErrorLogLabel::btnOpen_Click;
    m_context.errorLog.guard(kModule, label, [this, &label] {
        if (autoSaveOn()) {
            m_context.prompter.warn(refusedWhileAutoSaving());
            return;
        }
        const QString chosen = m_context.prompter.openFileName(QCoreApplication::translate("History", "開く"),
                                                               proposedPath(), openFilter());
        if (chosen.isEmpty())
            return;
        // The log is emptied before the read, which only appends rows, so the file's rows replace
        // what was shown.
        m_log.clear();
        m_path = chosen;
        readHistoryFile(label);
    });
}

void HistoryController::openTodayHistory(const QString& procedureLabel) {
    const QDate today = m_context.clock.now().date();
    // The name uses the same yyyyMMdd form that checkChangeOfDay compares against. A missing file
    // leaves the log as it is under the new name.
    setName(today.toString(QStringLiteral("yyyyMMdd")));
    m_path = joinPath(m_context.userFolder, dailyHistoryFileName(today));
    if (m_context.fileSystem.fileExists(m_path))
        readHistoryFile(procedureLabel);
}

void HistoryController::resetHistoryName(const QString& procedureLabel) {
    if (autoSaveOn())
        openTodayHistory(procedureLabel);
    else
        setName(untitledName());
}

void HistoryController::checkChangeOfDay() {
    if (!autoSaveOn())
        return;
    // Nothing happens while the name equals today's date; any other name, such as the previous
    // day's, starts the new day.
    if (currentName() == m_context.clock.now().date().toString(QStringLiteral("yyyyMMdd")))
        return;
    flushAutoSave();  // the last rows of the old day belong in the old day's file
    m_log.clear();
    openTodayHistory(ErrorLogLabel::Timer2_Timer);
}

void HistoryController::setAutoSave(bool on) {
    if (on) {
        m_context.settings().system.saveHistoryByDate = true;
        openTodayHistory(ErrorLogLabel::mnuAuto_Click);
    } else {
        // Pending rows are written from the kept text before the flag goes off, and only then is
        // the kept text released.
        flushAutoSave();
        m_context.settings().system.saveHistoryByDate = false;
        m_text.drop();
    }
}

void HistoryController::rowAdded() {
    if (!autoSaveOn())
        return;
    if (m_cooldown.isActive()) {
        m_pendingRows = true;
        return;
    }
    saveNow();
}

void HistoryController::flushAutoSave() {
    if (!m_pendingRows)
        return;
    // Stopping the timer keeps onCooldownEnded from writing the same rows again; saveNow restarts
    // it.
    m_cooldown.stop();
    saveNow();
}

void HistoryController::saveNow() {
    m_pendingRows = false;
    // An untitled log goes through Save, which asks for a path. If that is cancelled nothing is
    // written, yet the cooldown still starts.
    if (currentName() == untitledName())
        save();  // asks for a name first
    else
        m_writer.write(m_path, m_text.pieces());
    m_cooldown.start();
}

// An automatic save ended: a failure is logged as a failed Save is; the name follows the file
// once written, as after Save.
void HistoryController::onWritten(const QString& path, bool ok) {
    if (!ok)
        m_context.errorLog.write(kModule, ErrorLogLabel::btnSave1_Click, failureOf(FailureKind::PermissionDenied));
    else if (path == m_path && historyBaseName(path) != currentName())
        setName(historyBaseName(path));
}

void HistoryController::onCooldownEnded() {
    if (m_pendingRows && autoSaveOn())
        saveNow();
}

}  // namespace kolvex
