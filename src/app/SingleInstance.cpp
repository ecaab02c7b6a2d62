#include "app/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

namespace kolvex {
namespace {

const QByteArray kShowRequest = "show\n";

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
    const QFileInfo folder(settingsFolder);
    const QString key = folder.canonicalFilePath().isEmpty() ? folder.absoluteFilePath() : folder.canonicalFilePath();
    const QByteArray hash = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex().left(24);
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QString base = QFileInfo(runtime).isDir() ? runtime : QDir::tempPath();
    return base + QStringLiteral("/kolvex-") + QString::fromLatin1(hash);
}

bool SingleInstance::claim() {
    if (m_lock.tryLock(0)) {
        listen();
        return true;
    }
    if (m_lock.error() != QLockFile::LockFailedError)
        return true;
    askRunningCopyToShow(m_socket);
    return false;
}

// The lock is ours, so a socket file left at the path belongs to a copy that died.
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
void SingleInstance::askRunningCopyToShow(const QString& socket) {
    for (int attempt = 0; attempt < 20; ++attempt) {
        QLocalSocket client;
        client.connectToServer(socket);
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
