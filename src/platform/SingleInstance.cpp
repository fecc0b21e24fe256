/*
 * Lets one process own a store and lets later launches wake it. claim() tries the lock file and,
 * while another process holds it, knocks on the holder's local socket until it gets a reply or
 * patience runs out. The owner then calls listen(), and answer() replies to each valid knock and
 * emits activationRequested. Lock and socket names both derive from the resolved store path, so
 * launches that reach the store through a link still meet.
 */
#include "SingleInstance.h"

#include "UserDefaults.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <sys/socket.h>
#include <unistd.h>

namespace {

const QByteArray activateRequest = "activate\n";
const QByteArray activatedReply = "activated\n";

QString lockPathFor(const QString& storePath)
{
    return UserDefaults::resolvedFilePath(storePath) + QStringLiteral(".lock");
}

// Only processes of the same user may knock.
bool peerIsThisUser(const QLocalSocket& socket)
{
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (::getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return false;
    return credentials.uid == ::getuid();
}

} // namespace

SingleInstance::SingleInstance(const QString& storePath, QObject* parent)
    : QObject(parent)
    , m_storePath(storePath)
    , m_lock(lockPathFor(storePath))
{
    m_lock.setStaleLockTime(0); // held for the whole run: only a dead holder's is stale
}

SingleInstance::~SingleInstance()
{
    // Closes the socket while the lock is still held, since m_lock is released only after this
    // body; a successor's new socket thus cannot be hit.
    if (m_server)
        m_server->close();
}

QString SingleInstance::serverName(const QString& storePath)
{
    // 32 hex digits give a part of fixed length whatever the path's length, as local socket paths
    // have a tight limit.
    const QByteArray hash = QCryptographicHash::hash(
        QFile::encodeName(UserDefaults::resolvedFilePath(storePath)), QCryptographicHash::Sha256);
    const QString name = QStringLiteral(TRIVORA_APP_ID ".") + QString::fromLatin1(hash.toHex().left(32));
    // The user's own runtime folder where there is one; else Qt's place for
    // local sockets, open to this user only (see listen()).
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir() && QFileInfo(runtime).isWritable())
        return runtime + u'/' + name;
    return name;
}

SingleInstance::Claim SingleInstance::claim(int patienceMs)
{
    QDir().mkpath(QFileInfo(m_lock.fileName()).absolutePath());
    const QDeadlineTimer deadline(patienceMs);
    for (;;) {
        // Does not wait: the loop does the waiting, so it can knock on the holder between
        // attempts.
        if (m_lock.tryLock(0))
            return Claim::first;
        if (m_lock.error() != QLockFile::LockFailedError) {
            // No lock can be made there (a folder that cannot be written):
            // the store cannot be saved either, which the game says itself.
            return Claim::first;
        }
        qint64 pid = 0;
        QString host;
        QString application;
        // A lock file that vanished meanwhile has no valid time, so secsTo gives 0 and the loop
        // simply goes on.
        if (!m_lock.getLockInfo(&pid, &host, &application)
            && QFileInfo(m_lock.fileName()).lastModified().secsTo(QDateTime::currentDateTime()) > 10) {
            // A holder that died between making the lock and writing its
            // name into it: nobody can tell it is gone but by its age.
            m_lock.removeStaleLockFile();
            continue;
        }
        // One knock gets the time left, held between 100 and 1000 ms: 10000 left gives 1000, and 0
        // left still gives 100, so even without patience the holder is asked once.
        if (askHolderToActivate(int(std::min<qint64>(1000, std::max<qint64>(100, deadline.remainingTime())))))
            return Claim::handedOver;
        if (deadline.hasExpired())
            break;
        QThread::msleep(100);
    }
    qint64 pid = 0;
    QString host;
    QString application;
    const QString store = QDir::toNativeSeparators(m_storePath);
    if (m_lock.getLockInfo(&pid, &host, &application)) {
        const QString where = host.isEmpty() || host == QSysInfo::machineHostName()
                                  ? QString()
                                  : QStringLiteral(" on %1").arg(host);
        m_refusal = QStringLiteral("%1 is in use by %2 (process %3%4); close it and start again")
                        .arg(store, application.isEmpty() ? QStringLiteral("another program") : application)
                        .arg(pid)
                        .arg(where);
    } else {
        m_refusal = QStringLiteral("%1 is in use by another program; close it and start again").arg(store);
    }
    return Claim::refused;
}

bool SingleInstance::askHolderToActivate(int timeoutMs) const
{
    QLocalSocket socket;
    socket.connectToServer(serverName(m_storePath));
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(activateRequest);
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    QByteArray reply;
    const QDeadlineTimer deadline(timeoutMs);
    // The reply can arrive in pieces, so it is gathered up to its 10 bytes; a short one fails the
    // comparison below.
    while (reply.size() < activatedReply.size() && !deadline.hasExpired()) {
        if (!socket.bytesAvailable() && !socket.waitForReadyRead(int(deadline.remainingTime())))
            break;
        reply += socket.read(activatedReply.size() - reply.size());
    }
    return reply == activatedReply;
}

bool SingleInstance::listen()
{
    // claim() can return first without holding the lock, and then removing the socket below could
    // cut off a running game.
    if (!m_lock.isLocked() || m_server)
        return false;
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    const QString name = serverName(m_storePath);
    // We hold the store's lock: a socket left there is a dead holder's.
    QLocalServer::removeServer(name);
    if (!m_server->listen(name)) {
        qWarning("trivora: later launches cannot reach this one: %s",
                 qPrintable(m_server->errorString()));
        // Cleared so that a later call can try again, as a non-null m_server makes listen() return
        // at once.
        m_server.reset();
        return false;
    }
    connect(m_server.get(), &QLocalServer::newConnection, this, &SingleInstance::answer);
    return true;
}

void SingleInstance::answer()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!peerIsThisUser(*socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // A knock that says nothing sensible soon is dropped.
        QTimer::singleShot(2000, socket, [socket] { socket->abort(); socket->deleteLater(); });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // With fewer than 9 bytes it waits for the next readyRead, with the timer above as the
            // limit.
            if (socket->bytesAvailable() < activateRequest.size())
                return;
            const QByteArray request = socket->read(activateRequest.size());
            if (request == activateRequest) {
                socket->write(activatedReply);
                // Sends the reply before the signal's handlers run, because the other launch is
                // waiting against a timeout.
                socket->flush();
                Q_EMIT activationRequested();
            }
            // Pending bytes go out first; the disconnected signal then deletes the socket, which
            // also cancels its timer.
            socket->disconnectFromServer();
        });
    }
}
