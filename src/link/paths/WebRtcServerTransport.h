#pragma once
#include "link/RobotTransport.h"

#include <QObject>
#include <memory>
#include <optional>

class CompanionSocketListener;
class NetworkServices;

// The local WebSocket server on port 9002 that the WebRTC companion connects
// to. Texts go, unframed, to the companion's connection: the one the link
// follows, which asked for the robot's name in this attempt. It listens on
// the loopback address alone and takes connections only from programs of
// this program's user: no other program may speak for the robot or hear its
// credentials. Beyond a few connections, new ones are refused, and a message
// too large ends its connection only. Its socket is made when it first
// listens.
class WebRtcServerTransport : public QObject, public RobotTransport {
    Q_OBJECT
public:
    static constexpr quint16 CompanionPort = 9002;
    static constexpr int ConnectionLimit = 8;

    explicit WebRtcServerTransport(NetworkServices &network, QObject *parent = nullptr);
    ~WebRtcServerTransport() override;
    // Starts listening unless it does already; false when the port is taken.
    bool listen(quint16 port = CompanionPort);
    bool isReady() const override;
    // Raises a LinkError when the server listens but the companion is not connected.
    void writeText(const QString &text) override;
    // A text of the controller's own to the companion, when it is connected.
    void tellCompanion(const QString &text);
    // The connection becomes the companion's.
    void follow(quint64 connection) { companion = connection; }
    bool isCompanion(quint64 connection) const { return companion == connection; }
    // Ends every connection, the companion's too: an attempt is over.
    void closeConnections();
    // "127.0.0.1" while it listens
    QString listeningAddress() const;

signals:
    // a text message on any of the connections
    void textReceived(quint64 connection, const QString &text);

private:
    NetworkServices &network;
    std::unique_ptr<CompanionSocketListener> listener;
    std::optional<quint64> companion;
};
