#pragma once

#include <QLockFile>
#include <QObject>

class QLocalServer;

namespace kolvex {

// One running copy per settings file. The copy that starts first holds a lock file beside the
// settings file and listens on a local socket named after the settings folder. A later copy
// finds the lock held, asks the holder to show its window and ends without touching anything.
// A lock left by a copy that died (killed, power cut) is taken over.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    explicit SingleInstance(const QString& settingsFile, QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when this copy is the one to run: it holds the lock now, or the lock cannot be made
    // at all (a folder that cannot be written), which is no reason to refuse a start. False
    // when another copy runs; that copy has then been asked to show its window.
    bool claim();

    // Where the running copy listens: a socket in the user's runtime folder, named from a
    // hash of the settings folder's path.
    static QString socketPath(const QString& settingsFolder);

Q_SIGNALS:
    // A later copy was started: the window should come to the front.
    void showRequested();

private:
    void listen();
    void acceptRequest();
    static void askRunningCopyToShow(const QString& socket);

    QString m_socket;
    QLockFile m_lock;
    QLocalServer* m_server = nullptr;
};

}  // namespace kolvex
