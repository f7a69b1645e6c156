#include "net/CompanionWebSocketServer.h"

#include "net/SameUserPeers.h"

#include <QTcpSocket>
#include <QWebSocket>

#include <algorithm>

CompanionWebSocketServer::CompanionWebSocketServer(int connectionLimit, qint64 largestMessage,
                                                   std::function<void(quint64, const QString &)> textHandler)
    : connectionLimit(connectionLimit), largestMessage(largestMessage), handler(std::move(textHandler)),
      server(QStringLiteral("QuorvelBot"), QWebSocketServer::NonSecureMode)
{
    connect(&tcpServer, &QTcpServer::newConnection, this, &CompanionWebSocketServer::acceptConnections);
    connect(&server, &QWebSocketServer::newConnection, this, &CompanionWebSocketServer::takeConnections);
}

CompanionWebSocketServer::~CompanionWebSocketServer()
{
    // The connections go first, while the servers whose sockets they may
    // use are still there, and must not come back to this list as they close.
    for (QWebSocket *socket : std::as_const(connections)) {
        socket->disconnect(this);
        delete socket;
    }
}

bool CompanionWebSocketServer::listen(quint16 port)
{
    return tcpServer.isListening() || tcpServer.listen(QHostAddress::LocalHost, port);
}

int CompanionWebSocketServer::heldConnections()
{
    held.removeIf([](const QPointer<QTcpSocket> &socket) {
        return !socket || socket->state() == QAbstractSocket::UnconnectedState;
    });
    return int(held.size());
}

void CompanionWebSocketServer::acceptConnections()
{
    while (QTcpSocket *socket = tcpServer.nextPendingConnection()) {
        // A connection counts from its first byte: one that never finishes
        // its handshake holds a file as much as a companion does.
        if (heldConnections() >= connectionLimit || !peerIsOwnUser(*socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        held.append(socket);
        server.handleConnection(socket);
    }
}

void CompanionWebSocketServer::takeConnections()
{
    while (QWebSocket *socket = server.nextPendingConnection()) {
        socket->setParent(this);
        socket->setMaxAllowedIncomingFrameSize(largestMessage);
        socket->setMaxAllowedIncomingMessageSize(largestMessage);
        const quint64 id = ++lastConnection;
        connections.insert(id, socket);
        // Texts are handled from the event loop, never inside the socket's
        // own signal: a handler may open a box, whose event loop may see the
        // connection end, and the socket must not go while its signal runs.
        connect(
            socket, &QWebSocket::textMessageReceived, this, [this, id](const QString &text) { handler(id, text); },
            Qt::QueuedConnection);
        connect(socket, &QWebSocket::disconnected, this, [this, id, socket] {
            connections.remove(id);
            socket->deleteLater();
        });
    }
}

bool CompanionWebSocketServer::sendTo(quint64 connection, const QString &text)
{
    QWebSocket *socket = connections.value(connection);
    if (!socket)
        return false;
    socket->sendTextMessage(text);
    // Out at once: the goodbye "Z" is followed by a pause that blocks the
    // event loop and then by the end of the companion.
    socket->flush();
    return true;
}

void CompanionWebSocketServer::closeConnections()
{
    // an aborted connection's socket goes as its connection ends
    for (QWebSocket *socket : QList(connections.values()))
        socket->abort();
    for (const QPointer<QTcpSocket> &socket : QList(held))
        if (socket)
            socket->abort();
    held.clear();
}
