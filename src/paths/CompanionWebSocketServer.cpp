#include "paths/CompanionWebSocketServer.h"

#include <QWebSocket>

CompanionWebSocketServer::CompanionWebSocketServer(int connectionLimit, qint64 largestMessage,
                                                   std::function<void(const QString &)> textHandler)
    : connectionLimit(connectionLimit), largestMessage(largestMessage), handler(std::move(textHandler)),
      server(QStringLiteral("QuorvelBot"), QWebSocketServer::NonSecureMode)
{
    connect(&server, &QWebSocketServer::newConnection, this, &CompanionWebSocketServer::takeConnections);
}

CompanionWebSocketServer::~CompanionWebSocketServer()
{
    // The connections outlive this list (they go with the object, last) and
    // close as they go: they must not come back to it.
    for (QWebSocket *socket : std::as_const(connections))
        socket->disconnect(this);
}

bool CompanionWebSocketServer::listen(quint16 port)
{
    return server.isListening() || server.listen(QHostAddress::LocalHost, port);
}

void CompanionWebSocketServer::takeConnections()
{
    while (QWebSocket *socket = server.nextPendingConnection()) {
        if (connections.size() >= connectionLimit) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        socket->setParent(this);
        socket->setMaxAllowedIncomingFrameSize(largestMessage);
        socket->setMaxAllowedIncomingMessageSize(largestMessage);
        connections.append(socket);
        // Texts are handled from the event loop, never inside the socket's
        // own signal: a handler may open a box, whose event loop may see the
        // connection end, and the socket must not go while its signal runs.
        connect(
            socket, &QWebSocket::textMessageReceived, this, [this](const QString &text) { handler(text); },
            Qt::QueuedConnection);
        connect(socket, &QWebSocket::disconnected, this, [this, socket] {
            connections.removeOne(socket);
            socket->deleteLater();
        });
    }
}

bool CompanionWebSocketServer::sendToFirst(const QString &text)
{
    if (connections.isEmpty())
        return false;
    QWebSocket *first = connections.first();
    first->sendTextMessage(text);
    // Out at once: the goodbye "Z" is followed by a pause that blocks the
    // event loop and then by the end of the companion.
    first->flush();
    return true;
}
