#pragma once
#include "link/Network.h"

#include <QList>
#include <QObject>
#include <QWebSocketServer>
#include <functional>

class QWebSocket;

// The WebRTC companion's WebSocket server on QWebSocketServer: texts from any
// connection go to the text handler.
class CompanionWebSocketServer : public QObject, public CompanionSocketListener {
    Q_OBJECT
public:
    CompanionWebSocketServer(int connectionLimit, qint64 largestMessage,
                             std::function<void(const QString &text)> textHandler);
    ~CompanionWebSocketServer() override;
    bool listen(quint16 port) override;
    bool isListening() const override { return server.isListening(); }
    QString listeningAddress() const override { return server.serverAddress().toString(); }
    bool sendToFirst(const QString &text) override;

private:
    void takeConnections();

    const int connectionLimit;
    const qint64 largestMessage;
    std::function<void(const QString &)> handler;
    QWebSocketServer server;
    QList<QWebSocket *> connections;
};
