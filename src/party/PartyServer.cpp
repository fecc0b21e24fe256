#include "PartyServer.h"

#include "PartyRoom.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QNetworkInterface>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWebSocket>

namespace {
// The page's files: a request's path is only ever looked up here, never
// joined to a file name.
struct PageFile
{
    const char* path;
    const char* resource;
    const char* type;
};
constexpr PageFile pageFiles[] = {
    {"/", ":/party/web/index.html", "text/html; charset=utf-8"},
    {"/party.css", ":/party/web/party.css", "text/css; charset=utf-8"},
    {"/party.js", ":/party/web/party.js", "text/javascript; charset=utf-8"},
    {"/icon.svg", ":/party/web/icon.svg", "image/svg+xml"},
};

const char* const socketPath = "/socket";

QByteArray pageFile(const PageFile& file)
{
    QFile resource(QString::fromLatin1(file.resource));
    return resource.open(QIODevice::ReadOnly) ? resource.readAll() : QByteArray();
}

void respond(QHttpServerResponder& responder, QHttpServerResponder::StatusCode status, const QByteArray& type,
             const QByteArray& body, bool withBody)
{
    responder.writeStatusLine(status);
    responder.writeHeader("Content-Type", type);
    responder.writeHeader("Content-Length", QByteArray::number(body.size()));
    // No script, style or connection from anywhere but the page's own origin,
    // and the page is never framed by another.
    responder.writeHeader("Content-Security-Policy", "default-src 'self'; frame-ancestors 'none'; base-uri 'none'");
    responder.writeHeader("X-Content-Type-Options", "nosniff");
    responder.writeHeader("Referrer-Policy", "no-referrer");
    responder.writeHeader("Cache-Control", "no-store");
    if (withBody)
        responder.writeBody(body);
    else
        responder.writeBody(QByteArray());
}

QString hostText(const QHostAddress& address)
{
    return address.protocol() == QAbstractSocket::IPv6Protocol ? QLatin1Char('[') + address.toString() + QLatin1Char(']')
                                                                  : address.toString();
}
} // namespace

struct PartyServer::Peer
{
    std::unique_ptr<QWebSocket> socket;
    QString token;
    qint64 windowStart = 0;
    int inWindow = 0;
    bool droppedInWindow = false;
    int floodRun = 0;
    qint64 lastFloodWindow = -2;
};

PartyServer::PartyServer(PartyRoom& room, QObject* parent)
    : QAbstractHttpServer(parent)
    , m_room(room)
{
    connect(this, &QAbstractHttpServer::newWebSocketConnection, this, &PartyServer::acceptSockets);
    connect(&m_room, &PartyRoom::deliver, this, &PartyServer::deliver);
    connect(&m_room, &PartyRoom::dismissed, this, &PartyServer::dismiss);
    connect(&m_room, &PartyRoom::seated, this, [this](const QString& token) {
        if (!m_receiving)
            return;
        // A page back on a new socket: the old one is let go.
        if (QWebSocket* old = m_byToken.value(token); old && old != m_receiving->socket.get()) {
            if (auto peer = m_peers.value(old))
                peer->token.clear();
            old->close(QWebSocketProtocol::CloseCodeNormal, QStringLiteral("joined elsewhere"));
        }
        m_receiving->token = token;
        m_byToken.insert(token, m_receiving->socket.get());
    });
}

PartyServer::~PartyServer()
{
    close();
}

qint64 PartyServer::now() const
{
    if (m_now)
        return m_now();
    static QElapsedTimer steady;
    if (!steady.isValid())
        steady.start();
    return steady.elapsed();
}

bool PartyServer::listen(const QHostAddress& address, quint16 port)
{
    if (m_port)
        return true;
    m_listenAddress = address;
    m_port = QAbstractHttpServer::listen(address, port);
    return m_port != 0;
}

void PartyServer::close()
{
    const auto peers = m_peers;
    for (const auto& peer : peers)
        peer->socket->close(QWebSocketProtocol::CloseCodeGoingAway, QStringLiteral("party closed"));
    m_peers.clear();
    m_byToken.clear();
    // The listening sockets and every connection they made go with them.
    const QList<QTcpServer*> listening = servers();
    for (QTcpServer* server : listening) {
        server->close();
        server->deleteLater();
    }
    m_port = 0;
    Q_EMIT socketsChanged();
}

QString PartyServer::lanAddress()
{
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& interface : interfaces) {
        const auto flags = interface.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) || !flags.testFlag(QNetworkInterface::IsRunning)
            || flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& entry : interface.addressEntries()) {
            const QHostAddress ip = entry.ip();
            if (ip.protocol() == QAbstractSocket::IPv4Protocol && !ip.isLoopback() && !ip.isLinkLocal())
                return ip.toString();
        }
    }
    return QStringLiteral("127.0.0.1");
}

QString PartyServer::address() const
{
    if (m_listenAddress.isLoopback())
        return hostText(m_listenAddress);
    if (m_listenAddress != QHostAddress::Any && m_listenAddress != QHostAddress::AnyIPv4
        && m_listenAddress != QHostAddress::AnyIPv6)
        return hostText(m_listenAddress);
    return lanAddress();
}

QString PartyServer::joinAddress() const
{
    return QStringLiteral("http://%1:%2/").arg(address()).arg(m_port);
}

QString PartyServer::joinLink() const
{
    // The fragment never reaches a server: the page reads the room code from it.
    return joinAddress() + QLatin1Char('#') + m_room.code();
}

// --- HTTP: the page's files and nothing else ----------------------------------

bool PartyServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    // An upgrade to a WebSocket is taken as it is, with no reply here: the
    // socket layer answers the handshake and hands the socket to
    // acceptSockets(), where its path and Origin are checked.
    if (request.value("upgrade").compare("websocket", Qt::CaseInsensitive) == 0)
        return true;
    QHttpServerResponder responder = makeResponder(request, socket);
    const bool head = request.method() == QHttpServerRequest::Method::Head;
    if (request.method() != QHttpServerRequest::Method::Get && !head) {
        respond(responder, QHttpServerResponder::StatusCode::MethodNotAllowed, "text/plain; charset=utf-8",
                "Method not allowed\n", !head);
        return true;
    }
    const QByteArray path = request.url().path(QUrl::FullyEncoded).toUtf8();
    for (const PageFile& file : pageFiles) {
        if (path == file.path) {
            QByteArray body = pageFile(file);
            // The page carries its texts in the language this phone asks
            // for, as JSON in an attribute of its root, escaped for it.
            if (path == "/" && m_pageTexts) {
                const QString texts = QString::fromUtf8(m_pageTexts(request.value("accept-language")));
                body.replace("<html lang=\"en\">",
                             "<html lang=\"en\" data-texts=\"" + texts.toHtmlEscaped().toUtf8() + "\">");
            }
            respond(responder, QHttpServerResponder::StatusCode::Ok, file.type, body, !head);
            return true;
        }
    }
    respond(responder, QHttpServerResponder::StatusCode::NotFound, "text/plain; charset=utf-8", "Not found\n", !head);
    return true;
}

void PartyServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket)
{
    if (request.value("upgrade").compare("websocket", Qt::CaseInsensitive) == 0)
        return;
    QHttpServerResponder responder = makeResponder(request, socket);
    respond(responder, QHttpServerResponder::StatusCode::NotFound, "text/plain; charset=utf-8", "Not found\n", true);
}

// --- The pages' sockets ----------------------------------------------------------

bool PartyServer::isOwnOrigin(const QString& origin) const
{
    // The page's own origin is this computer at the party's port, under any
    // of its addresses; a missing or foreign Origin is another site's page.
    if (origin.isEmpty())
        return false;
    const QUrl url(origin);
    if (url.scheme() != QLatin1String("http") || url.port() != m_port || !url.path().isEmpty()
        || !url.userInfo().isEmpty())
        return false;
    const QString host = url.host();
    if (host == QLatin1String("localhost"))
        return true;
    const QHostAddress asked(host);
    if (asked.isNull())
        return false;
    if (asked.isLoopback())
        return true;
    const QList<QHostAddress> own = QNetworkInterface::allAddresses();
    return own.contains(asked);
}

void PartyServer::acceptSockets()
{
    while (hasPendingWebSocketConnections()) {
        std::unique_ptr<QWebSocket> socket = nextPendingWebSocketConnection();
        if (!socket)
            continue;
        socket->setMaxAllowedIncomingFrameSize(quint64(m_limits.hardFrameBytes));
        socket->setMaxAllowedIncomingMessageSize(quint64(m_limits.hardFrameBytes));
        QWebSocket* raw = socket.get();
        if (socket->requestUrl().path() != QLatin1String(socketPath) || !isOwnOrigin(socket->origin())) {
            sendTo(raw, PartyMessage::failure(PartyError::badOrigin));
            raw->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("bad origin"));
            letGoOfRefused(std::move(socket));
            continue;
        }
        if (m_peers.size() >= m_limits.sockets) {
            sendTo(raw, PartyMessage::failure(PartyError::roomFull));
            raw->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("too many sockets"));
            letGoOfRefused(std::move(socket));
            continue;
        }
        auto peer = std::make_shared<Peer>();
        peer->socket = std::move(socket);
        m_peers.insert(raw, peer);
        connect(raw, &QWebSocket::textMessageReceived, this, [this, raw](const QString& text) {
            if (auto peer = m_peers.value(raw))
                received(*peer, text.toUtf8());
        });
        connect(raw, &QWebSocket::binaryMessageReceived, this, [this, raw](const QByteArray& bytes) {
            if (auto peer = m_peers.value(raw))
                received(*peer, bytes);
        });
        connect(raw, &QWebSocket::disconnected, this, [this, raw] { dropPeer(raw); });
        Q_EMIT socketsChanged();
    }
}

void PartyServer::received(Peer& peer, const QByteArray& bytes)
{
    // At most so many messages a second; further ones are dropped, and a
    // flood that goes on closes the socket.
    const qint64 at = now();
    const qint64 window = at / 1000;
    if (window != peer.windowStart) {
        peer.windowStart = window;
        peer.inWindow = 0;
        peer.droppedInWindow = false;
    }
    if (++peer.inWindow > m_limits.messagesPerSecond) {
        if (!peer.droppedInWindow) {
            peer.droppedInWindow = true;
            peer.floodRun = peer.lastFloodWindow == window - 1 ? peer.floodRun + 1 : 1;
            peer.lastFloodWindow = window;
            if (peer.floodRun >= m_limits.floodSeconds) {
                sendTo(peer.socket.get(), PartyMessage::failure(PartyError::rateLimited));
                peer.socket->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("flood"));
                return;
            }
            sendTo(peer.socket.get(), PartyMessage::failure(PartyError::rateLimited));
        }
        return;
    }
    const DecodedRequest decoded = PartyProtocol::decode(bytes);
    if (!decoded.request) {
        sendTo(peer.socket.get(), PartyMessage::failure(decoded.error));
        return;
    }
    // The socket is held by a shared pointer while the room reads: a seat
    // taken back from another socket may close that one meanwhile.
    const std::shared_ptr<Peer> keep = m_peers.value(peer.socket.get());
    m_receiving = &peer;
    const PartyError error = m_room.receive(peer.token, *decoded.request);
    m_receiving = nullptr;
    if (error != PartyError::none && keep && keep->socket)
        sendTo(keep->socket.get(), PartyMessage::failure(error));
}

void PartyServer::sendTo(QWebSocket* socket, const PartyMessage& message)
{
    if (socket && socket->isValid())
        socket->sendTextMessage(QString::fromUtf8(PartyProtocol::encode(message)));
}

void PartyServer::deliver(const QString& token, const PartyMessage& message)
{
    sendTo(m_byToken.value(token), message);
}

void PartyServer::dismiss(const QString& token)
{
    QWebSocket* socket = m_byToken.take(token);
    if (!socket)
        return;
    if (auto peer = m_peers.value(socket))
        peer->token.clear();
    socket->close(QWebSocketProtocol::CloseCodeNormal, QStringLiteral("goodbye"));
}

// A refused socket lives until its closing handshake ends; one whose peer
// never answers the close goes with the server.
void PartyServer::letGoOfRefused(std::unique_ptr<QWebSocket> socket)
{
    QWebSocket* raw = socket.release();
    raw->setParent(this);
    connect(raw, &QWebSocket::disconnected, raw, &QObject::deleteLater);
}

void PartyServer::dropPeer(QWebSocket* socket)
{
    const std::shared_ptr<Peer> peer = m_peers.take(socket);
    if (!peer)
        return;
    if (!peer->token.isEmpty() && m_byToken.value(peer->token) == socket) {
        m_byToken.remove(peer->token);
        m_room.disconnected(peer->token);
    }
    // Deleted once its signal has returned.
    peer->socket.release()->deleteLater();
    Q_EMIT socketsChanged();
}
