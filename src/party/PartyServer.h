#pragma once

#include "PartyProtocol.h"

#include <QAbstractHttpServer>
#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QSet>

#include <functional>
#include <memory>

class PartyRoom;
class QWebSocket;

// The party's one port: the player page's few files over HTTP, and the
// pages' WebSocket at /socket, both on the main thread. It listens from
// listen() until close() or its end, and hands every message it lets through
// to the room.
class PartyServer : public QAbstractHttpServer
{
    Q_OBJECT

public:
    struct Limits
    {
        int messagesPerSecond = PartyLimits::messagesPerSecond;
        // Seconds in a row with messages dropped before the socket is closed.
        int floodSeconds = 3;
        // The largest frame the socket layer takes at all; anything larger
        // closes the socket. Between PartyLimits::messageBytes and this a
        // message is answered with an error.
        qsizetype hardFrameBytes = 64 * 1024;
        // Sockets open at once, joined or not.
        int sockets = 2 * PartyLimits::defaultPlayers + 20;
    };

    explicit PartyServer(PartyRoom& room, QObject* parent = nullptr);
    ~PartyServer() override;

    void setLimits(const Limits& limits) { m_limits = limits; }
    // The host's clock for the rate limit; none: a steady clock of its own.
    void setClock(std::function<qint64()> now) { m_now = std::move(now); }
    // The page's texts as JSON, in the language a request's Accept-Language
    // header asks for: the page carries them; none set, it keeps its English.
    void setPageTexts(std::function<QByteArray(const QByteArray& acceptLanguage)> texts)
    {
        m_pageTexts = std::move(texts);
    }

    // Listens on `address` (every interface unless told) at `port` (0: the
    // system chooses); false when the port cannot be had.
    bool listen(const QHostAddress& address = QHostAddress::Any, quint16 port = 0);
    void close();
    bool isListening() const { return m_port != 0; }
    quint16 port() const { return m_port; }
    // Where phones reach this computer: its first local network address
    // (the loopback address where it has none, or where it listens only there).
    QString address() const;
    // http://ADDRESS:PORT/ and, with the room code, the link a QR code carries.
    QString joinAddress() const;
    QString joinLink() const;
    int socketCount() const { return int(m_peers.size()); }

    static QString lanAddress();

Q_SIGNALS:
    void socketsChanged();

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    struct Peer;
    void acceptSockets();
    bool isOwnOrigin(const QString& origin) const;
    void received(Peer& peer, const QByteArray& bytes);
    void sendTo(QWebSocket* socket, const PartyMessage& message);
    void deliver(const QString& token, const PartyMessage& message);
    void dismiss(const QString& token);
    void letGoOfRefused(std::unique_ptr<QWebSocket> socket);
    void dropPeer(QWebSocket* socket);
    qint64 now() const;

    PartyRoom& m_room;
    Limits m_limits;
    std::function<qint64()> m_now;
    std::function<QByteArray(const QByteArray&)> m_pageTexts;
    QHostAddress m_listenAddress;
    quint16 m_port = 0;
    QHash<QWebSocket*, std::shared_ptr<Peer>> m_peers;
    QHash<QString, QWebSocket*> m_byToken;
    // The socket whose message the room is reading now: seated() binds it.
    Peer* m_receiving = nullptr;
};
