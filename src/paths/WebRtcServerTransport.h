#pragma once
#include "link/RobotTransport.h"

#include <QObject>
#include <memory>

class CompanionSocketListener;

// The local WebSocket server on port 9002 that the WebRTC companion connects
// to. Texts go, unframed, to the server's first connection, which is the
// companion's. It listens on the loopback address alone: only programs on
// this machine may speak for the robot. Beyond a few connections, new ones
// are refused, and a message too large ends its connection only. Its socket
// is made when it first listens.
class WebRtcServerTransport : public QObject, public RobotTransport {
    Q_OBJECT
public:
    static constexpr quint16 CompanionPort = 9002;
    static constexpr int ConnectionLimit = 8;

    explicit WebRtcServerTransport(QObject *parent = nullptr);
    ~WebRtcServerTransport() override;
    // Starts listening unless it does already; false when the port is taken.
    // Raises a LinkError when the network cannot be loaded.
    bool listen(quint16 port = CompanionPort);
    bool isReady() const override;
    // Raises a LinkError when the server listens but nobody is connected.
    void writeText(const QString &text) override;
    // A text of the controller's own to the companion, when one is connected.
    void tellCompanion(const QString &text);
    // "127.0.0.1" while it listens
    QString listeningAddress() const;

signals:
    // a text message on any of the connections
    void textReceived(const QString &text);

private:
    std::unique_ptr<CompanionSocketListener> listener;
};
