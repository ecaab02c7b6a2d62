#pragma once

#include "app/AdvisoryLock.h"

#include <QLockFile>
#include <QObject>

class QLocalServer;

namespace kolvex {

// One running copy per settings file. The copy that starts first holds two locks: an advisory
// lock in the user's runtime folder, named from a hash of the settings folder's path, which needs
// no write in the user folder and so also guards a full disk or a folder that cannot be written;
// and a lock file beside the settings file, which also guards copies that see another runtime
// folder (another session, another machine on a shared folder). It listens on a local socket
// beside the runtime lock. A later copy finds a lock held, asks the holder to show its window and
// ends without touching anything. Both locks of a copy that died (killed, power cut) are taken over.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    enum class Claim {
        Run,         // this copy holds the locks it can have and is the one to run
        HandedOver,  // another copy runs; it has been asked to show its window
        Unguarded    // neither lock can be had: this copy cannot tell whether another runs
    };

    explicit SingleInstance(const QString& settingsFile, QObject* parent = nullptr);
    ~SingleInstance() override;

    Claim claim();

    // Where the running copy listens: a socket in the user's runtime folder, named from a hash
    // of the settings folder's path; empty when there is no runtime folder of the user's own.
    static QString socketPath(const QString& settingsFolder);

Q_SIGNALS:
    // A later copy was started: the window should come to the front.
    void showRequested();

private:
    void listen();
    void acceptRequest();
    void askRunningCopyToShow() const;

    QString m_socket;
    AdvisoryLock m_runtimeLock;
    QLockFile m_lock;
    QLocalServer* m_server = nullptr;
};

}  // namespace kolvex
