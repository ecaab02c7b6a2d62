#include "app/SingleInstance.h"

#include "app/RuntimeFolder.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSysInfo>
#include <QThread>

#include <signal.h>
#include <cerrno>

namespace kolvex {
namespace {

const QByteArray kShowRequest = "show\n";

// Whether the lock file was left by a copy on this machine that is gone: QLockFile takes such a
// lock over by removing it, which fails where the user folder cannot be written.
bool leftByAGoneCopy(const QLockFile& lock) {
    qint64 pid = 0;
    QString host;
    return lock.getLockInfo(&pid, &host, nullptr) && host == QSysInfo::machineHostName() && pid > 0 &&
           ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

QString lockPath(const QString& settingsFile) {
    return settingsFile + QStringLiteral(".lock");
}

}  // namespace

SingleInstance::SingleInstance(const QString& settingsFile, QObject* parent)
    : QObject(parent), m_socket(socketPath(QFileInfo(settingsFile).absolutePath())), m_lock(lockPath(settingsFile)) {
    // A lock is stale only when its holder is gone, never by its age: a copy may run for months.
    m_lock.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::socketPath(const QString& settingsFolder) {
    const std::optional<QString> runtime = userRuntimeFolder();
    if (!runtime)
        return {};
    const QFileInfo folder(settingsFolder);
    const QString key = folder.canonicalFilePath().isEmpty() ? folder.absoluteFilePath() : folder.canonicalFilePath();
    const QByteArray hash = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex().left(24);
    return *runtime + QStringLiteral("/kolvex-") + QString::fromLatin1(hash);
}

// The runtime lock comes first: it can be had where the lock file cannot be made or taken over (a
// full disk, a user folder that cannot be written); the lock file then is no reason to refuse the
// start. A copy that can have neither lock cannot tell whether another one runs.
SingleInstance::Claim SingleInstance::claim() {
    const AdvisoryLock::Result runtime = m_socket.isEmpty() ? AdvisoryLock::Result::Unavailable
                                                            : m_runtimeLock.tryLock(m_socket + QStringLiteral(".lock"));
    if (runtime == AdvisoryLock::Result::Busy) {
        askRunningCopyToShow();
        return Claim::HandedOver;
    }
    if (!m_lock.tryLock(0)) {
        const bool gone = runtime == AdvisoryLock::Result::Held && leftByAGoneCopy(m_lock);
        if (m_lock.error() == QLockFile::LockFailedError && !gone) {
            m_runtimeLock.unlock();
            askRunningCopyToShow();
            return Claim::HandedOver;
        }
        if (runtime != AdvisoryLock::Result::Held)
            return Claim::Unguarded;
    }
    if (runtime == AdvisoryLock::Result::Held)
        listen();
    return Claim::Run;
}

// The runtime lock is ours, and every copy listens only while it holds that lock: a socket file
// left at the path belongs to a copy that died.
void SingleInstance::listen() {
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(m_socket);
    if (!m_server->listen(m_socket))
        return;  // the copy runs all the same; a later one then ends without being shown
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptRequest);
}

void SingleInstance::acceptRequest() {
    while (QLocalSocket* client = m_server->nextPendingConnection()) {
        const auto readRequest = [this, client] {
            if (client->bytesAvailable() >= kShowRequest.size() && client->readAll().startsWith(kShowRequest))
                Q_EMIT showRequested();
        };
        connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
        connect(client, &QLocalSocket::readyRead, this, readRequest);
        readRequest();
    }
}

// The holder may be starting at this very moment and not listen yet: a few tries, then the
// request is given up (this copy ends all the same).
void SingleInstance::askRunningCopyToShow() const {
    if (m_socket.isEmpty())
        return;
    for (int attempt = 0; attempt < 20; ++attempt) {
        QLocalSocket client;
        client.connectToServer(m_socket);
        if (client.waitForConnected(100)) {
            client.write(kShowRequest);
            client.waitForBytesWritten(1000);
            client.disconnectFromServer();
            return;
        }
        QThread::msleep(100);
    }
}

}  // namespace kolvex
