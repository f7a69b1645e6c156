#pragma once
#include <QString>
#include <functional>
#include <memory>

class CompanionListener;
class NetworkServices;

// The controller's TCP server on port 6000, to which the cloud companion
// sends its lines. Each line, cut and decoded by cutCompanionLine, is handed
// to the line handler on the main thread, one at a time and in the order of
// its connection. A line longer than the limit ends its connection only. It
// listens on the loopback address alone and takes connections only from
// programs of this program's user: no other program may speak for the
// robot. Its socket is made when it first listens.
class CompanionLineServer {
public:
    static constexpr quint16 Port = 6000;
    static constexpr int LineLimit = 16384;
    // More connections than this and one is dropped: one that never
    // delivered a line, else the one idle longest. So a flood of connections
    // can crowd out neither the companion's open connection nor its next one.
    static constexpr int ConnectionLimit = 32;

    CompanionLineServer(NetworkServices &network, std::function<void(const QString &line)> lineHandler);
    ~CompanionLineServer();
    bool isListening() const;
    bool listen(quint16 port = Port);
    // "127.0.0.1" while it listens
    QString listeningAddress() const;

private:
    NetworkServices &network;
    std::function<void(const QString &)> handler;
    std::unique_ptr<CompanionListener> listener;
};
