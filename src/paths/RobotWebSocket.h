#pragma once
#include "link/Network.h"

#include <QWebSocket>

// The direct path's socket on QWebSocket.
class RobotWebSocket : public RobotSocket {
public:
    RobotWebSocket(qint64 largestMessage, Handlers handlers);
    // the handlers are not called while the socket goes
    ~RobotWebSocket() override { socket.disconnect(); }
    void open(const QUrl &url) override { socket.open(url); }
    void close() override { socket.close(); }
    void abort() override { socket.abort(); }
    bool isConnected() const override { return socket.state() == QAbstractSocket::ConnectedState; }
    bool isUnconnected() const override { return socket.state() == QAbstractSocket::UnconnectedState; }
    void sendText(const QString &text) override;
    qint64 bytesToWrite() const override { return socket.bytesToWrite(); }
    bool closedNormally() const override { return socket.closeCode() == QWebSocketProtocol::CloseCodeNormal; }
    QString closeReason() const override { return socket.closeReason(); }

private:
    QWebSocket socket;
};
