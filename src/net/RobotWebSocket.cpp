#include "net/RobotWebSocket.h"

RobotWebSocket::RobotWebSocket(qint64 largestMessage, Handlers handlers)
    : largestMessage(largestMessage), handlers(std::move(handlers))
{
    makeSocket();
}

RobotWebSocket::~RobotWebSocket()
{
    socket->disconnect(); // the handlers are not called while the socket goes
}

void RobotWebSocket::makeSocket()
{
    socket = std::make_unique<QWebSocket>(QString(), QWebSocketProtocol::VersionLatest);
    socket->setMaxAllowedIncomingFrameSize(largestMessage);
    socket->setMaxAllowedIncomingMessageSize(largestMessage);
    QObject::connect(socket.get(), &QWebSocket::connected, socket.get(), handlers.connected);
    QObject::connect(socket.get(), &QWebSocket::textMessageReceived, socket.get(), handlers.textReceived);
    QObject::connect(socket.get(), &QWebSocket::disconnected, socket.get(), handlers.disconnected);
}

void RobotWebSocket::open(const QUrl &url)
{
    // The last connection's socket goes once its own events are done: a
    // handler of it may be running further up.
    socket->disconnect();
    socket->abort();
    socket.release()->deleteLater();
    makeSocket();
    socket->open(url);
}

void RobotWebSocket::sendText(const QString &text)
{
    socket->sendTextMessage(text);
    socket->flush();
}
