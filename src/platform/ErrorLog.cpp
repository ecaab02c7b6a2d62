#include "platform/ErrorLog.h"

#include "platform/FileWriting.h"
#include "platform/PathNames.h"

namespace kolvex {
namespace {

QString field(QString text, int width) {
    text.replace(u'\r', u' ').replace(u'\n', u' ');  // one failure, one line
    return text.leftJustified(width, u' ', true);
}

}  // namespace

QString errorLogLine(const QDateTime& when, const QString& moduleLabel, const QString& procedureLabel,
                     const Failure& failure) {
    return field(stampText(when), 25) + field(moduleLabel, 20) + field(procedureLabel, 20) +
           field(QString::number(failure.number), 5) + field(failure.description, 50);
}

void appendErrorLine(const QString& folder, const QString& moduleLabel, const QString& procedureLabel,
                     const Failure& failure, const QDateTime& when) {
    // A line that cannot be written whole is given up: the caller is handling a failure already.
    appendToFile(folder + QStringLiteral("ErrorLog.txt"),
                 errorLogLine(when, moduleLabel, procedureLabel, failure).toUtf8() + "\r\n");
}

void ErrorLog::write(const QString& moduleLabel, const QString& procedureLabel, const Failure& failure) const {
    appendErrorLine(withTrailingSlash(m_folder), moduleLabel, procedureLabel, failure, m_clock.now());
}

}  // namespace kolvex
