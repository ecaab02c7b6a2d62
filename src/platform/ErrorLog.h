#pragma once

#include "platform/Clock.h"
#include "platform/Failure.h"

#include <QString>

#include <exception>

namespace kolvex {

// One line of ErrorLog.txt: date and time (25), module label (20), procedure label (20), failure
// number (5), description (50), each padded with spaces or cut to its width in characters.
QString errorLogLine(const QDateTime& when, const QString& moduleLabel, const QString& procedureLabel,
                     const Failure& failure);

// Appends one line to folder + "ErrorLog.txt" (folder ends in "/"). Never throws: a log that
// cannot be written is given up silently, since its caller is already handling a failure.
void appendErrorLine(const QString& folder, const QString& moduleLabel, const QString& procedureLabel,
                     const Failure& failure, const QDateTime& when);

// The error log of one user folder, with the clock that stamps its lines.
class ErrorLog {
public:
    ErrorLog(QString userFolder, const Clock& clock) : m_folder(std::move(userFolder)), m_clock(clock) {}

    void write(const QString& moduleLabel, const QString& procedureLabel, const Failure& failure) const;

    // Runs a guarded procedure: a failure leaves the body and is logged under the two labels.
    // Returns whether the body ran to its end.
    template <typename Body>
    bool guard(const QString& moduleLabel, const QString& procedureLabel, Body&& body) const {
        try {
            body();
            return true;
        } catch (const KolvexError& e) {
            write(moduleLabel, procedureLabel, e.failure());
        } catch (const std::exception&) {
            write(moduleLabel, procedureLabel, failureOf(FailureKind::Internal));
        }
        return false;
    }

    QString folder() const { return m_folder; }

private:
    QString m_folder;
    const Clock& m_clock;
};

}  // namespace kolvex
