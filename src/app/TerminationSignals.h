#pragma once

#include <QObject>

class QSocketNotifier;

namespace kolvex {

// Turns SIGTERM, SIGINT and SIGHUP (log-out, shutdown, Ctrl+C) into a signal on the event loop,
// so that the program ends in order instead of being cut off.
class TerminationSignals : public QObject {
    Q_OBJECT

public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

Q_SIGNALS:
    void terminationRequested();

private:
    void readSignal();

    QSocketNotifier* m_notifier = nullptr;
};

}  // namespace kolvex
