#include "paths/RobotWebSocket.h"

RobotWebSocket::RobotWebSocket(qint64 largestMessage, Handlers handlers)
    : socket(QString(), QWebSocketProtocol::VersionLatest)
{
    socket.setMaxAllowedIncomingFrameSize(largestMessage);
    socket.setMaxAllowedIncomingMessageSize(largestMessage);
    QObject::connect(&socket, &QWebSocket::connected, &socket, std::move(handlers.connected));
    QObject::connect(&socket, &QWebSocket::textMessageReceived, &socket, std::move(handlers.textReceived));
    QObject::connect(&socket, &QWebSocket::disconnected, &socket, std::move(handlers.disconnected));
}

void RobotWebSocket::sendText(const QString &text)
{
    socket.sendTextMessage(text);
    socket.flush();
}
