#pragma once
#include "link/Network.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QWebSocketServer>
#include <functional>

class QTcpSocket;
class QWebSocket;

// The WebRTC companion's WebSocket server on QWebSocketServer. Its own TCP
// server takes the connections, so that it can turn away other users'
// programs and count the connections still in their handshake; texts from
// every connection go to the text handler.
class CompanionWebSocketServer : public QObject, public CompanionSocketListener {
    Q_OBJECT
public:
    CompanionWebSocketServer(int connectionLimit, qint64 largestMessage,
                             std::function<void(quint64 connection, const QString &text)> textHandler);
    ~CompanionWebSocketServer() override;
    bool listen(quint16 port) override;
    bool isListening() const override { return tcpServer.isListening(); }
    QString listeningAddress() const override { return tcpServer.serverAddress().toString(); }
    bool sendTo(quint64 connection, const QString &text) override;
    void closeConnections() override;

private:
    void acceptConnections();
    void takeConnections();
    // the connections held, whether their handshake is done or not
    int heldConnections();

    const int connectionLimit;
    const qint64 largestMessage;
    std::function<void(quint64, const QString &)> handler;
    QTcpServer tcpServer;
    QWebSocketServer server;
    QList<QPointer<QTcpSocket>> held;
    QMap<quint64, QWebSocket *> connections;
    quint64 lastConnection = 0;
};
