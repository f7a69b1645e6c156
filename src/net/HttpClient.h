#pragma once
#include "link/Network.h"

#include <QNetworkAccessManager>
#include <QPointer>

// HTTP requests on one QNetworkAccessManager, so that cookies a server sets
// are sent back with the later requests. The manager is made with the first
// request and goes with the application.
class HttpClient {
public:
    std::function<void()> start(const WebRequest &request, std::function<void(const WebAnswer &)> done);

private:
    QPointer<QNetworkAccessManager> manager;
};
