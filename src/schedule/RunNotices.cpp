/*
 * Gathers the summary lines of runs that deleted or moved something until the tray may show them.
 * add() stamps when the first line of a batch began waiting. take() then shows a batch only when
 * both the gap after the last notice and, while runs continue, the wait since that first line have
 * reached a minute.
 */
#include "schedule/RunNotices.h"

#include "platform/Translation.h"

namespace kolvex {
namespace {

constexpr qint64 kMinimumGapSecs = 60;
constexpr qsizetype kMostLines = 5;  // a notice stays short; the log holds the rest

}  // namespace

void RunNotices::add(const QString& processName, const QString& result) {
    // Only the first line of a batch sets the wait's start, so later runs cannot push the notice
    // back.
    if (m_lines.isEmpty())
        m_firstWaiting = m_clock.now();
    m_lines.append(processName + QStringLiteral(": ") + result);
}

std::optional<QString> RunNotices::take(bool busy) {
    if (m_lines.isEmpty())
        return std::nullopt;
    const QDateTime now = m_clock.now();
    // The gap after the last notice holds whether or not runs are still going.
    if (m_lastShown.isValid() && m_lastShown.secsTo(now) < kMinimumGapSecs)
        return std::nullopt;
    if (busy && m_firstWaiting.secsTo(now) < kMinimumGapSecs)
        return std::nullopt;
    // With 7 lines waiting, the first 5 are shown and one translated line counts the 2 left out.
    QStringList shown = m_lines.mid(0, kMostLines);
    if (m_lines.size() > kMostLines)
        shown.append(QCoreApplication::translate("Tray", "ほか%n件の処理", nullptr, int(m_lines.size() - kMostLines)));
    m_lines.clear();
    m_lastShown = now;
    return shown.join(u'\n');
}

}  // namespace kolvex
