#pragma once
#include "link/Network.h"

#include <QWebSocket>
#include <memory>

// The direct path's socket on QWebSocket.
class RobotWebSocket : public RobotSocket {
public:
    RobotWebSocket(qint64 largestMessage, Handlers handlers);
    ~RobotWebSocket() override;
    void open(const QUrl &url) override;
    void close() override { socket->close(); }
    void abort() override { socket->abort(); }
    bool isConnected() const override { return socket->state() == QAbstractSocket::ConnectedState; }
    bool isUnconnected() const override { return socket->state() == QAbstractSocket::UnconnectedState; }
    void sendText(const QString &text) override;
    qint64 bytesToWrite() const override { return socket->bytesToWrite(); }
    bool closedNormally() const override { return socket->closeCode() == QWebSocketProtocol::CloseCodeNormal; }
    QString closeReason() const override { return socket->closeReason(); }

private:
    // A QWebSocket keeps how its last connection was closed through the next
    // ones; each connection has a socket of its own, so that a refused or
    // dropped connection never shows an earlier one's close reason.
    void makeSocket();

    const qint64 largestMessage;
    const Handlers handlers;
    std::unique_ptr<QWebSocket> socket;
};
