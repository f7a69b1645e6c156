#include "net/QtNetworkServices.h"

#include "net/CompanionLineListener.h"
#include "net/CompanionWebSocketServer.h"
#include "net/RobotWebSocket.h"
#include "net/SameUserPeers.h"

#include <QTcpSocket>

std::unique_ptr<RobotSocket> QtNetworkServices::robotSocket(qint64 largestMessage, RobotSocket::Handlers handlers)
{
    return std::make_unique<RobotWebSocket>(largestMessage, std::move(handlers));
}

std::unique_ptr<CompanionListener>
QtNetworkServices::companionLineListener(int lineLimit, int connectionLimit,
                                         std::function<void(const QString &)> lineHandler)
{
    return std::make_unique<CompanionLineListener>(lineLimit, connectionLimit, std::move(lineHandler));
}

std::unique_ptr<CompanionSocketListener>
QtNetworkServices::companionSocketListener(int connectionLimit, qint64 largestMessage,
                                           std::function<void(quint64, const QString &)> textHandler)
{
    return std::make_unique<CompanionWebSocketServer>(connectionLimit, largestMessage, std::move(textHandler));
}

std::function<void()> QtNetworkServices::startHttp(const WebRequest &request,
                                                   std::function<void(const WebAnswer &)> done)
{
    return http.start(request, std::move(done));
}

void QtNetworkServices::pushBytes(const QString &host, quint16 port, const QByteArray &bytes, int stepLimitMs)
{
    if (!listenersAreOwnUsers(tcpEnd(QHostAddress(host), port)))
        return; // another user's program would read what is meant for our companion
    QTcpSocket socket;
    socket.connectToHost(host, port);
    if (!socket.waitForConnected(stepLimitMs))
        return;
    socket.write(bytes);
    while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(stepLimitMs)) {
    }
    socket.disconnectFromHost();
    if (socket.state() != QAbstractSocket::UnconnectedState)
        socket.waitForDisconnected(stepLimitMs);
}
