#pragma once
#include "link/Network.h"
#include "net/HttpClient.h"

// The network's parts on Qt Network and Qt WebSockets: the program makes one
// and hands it to the link.
class QtNetworkServices : public NetworkServices {
public:
    std::unique_ptr<RobotSocket> robotSocket(qint64 largestMessage, RobotSocket::Handlers handlers) override;
    std::unique_ptr<CompanionListener> companionLineListener(int lineLimit, int connectionLimit,
                                                             std::function<void(const QString &)> lineHandler) override;
    std::unique_ptr<CompanionSocketListener>
    companionSocketListener(int connectionLimit, qint64 largestMessage,
                            std::function<void(quint64 connection, const QString &)> textHandler) override;
    std::function<void()> startHttp(const WebRequest &request, std::function<void(const WebAnswer &)> done) override;
    void pushBytes(const QString &host, quint16 port, const QByteArray &bytes, int stepLimitMs) override;

private:
    HttpClient http;
};
