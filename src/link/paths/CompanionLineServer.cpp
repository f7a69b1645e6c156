#include "link/paths/CompanionLineServer.h"

#include "link/Network.h"

CompanionLineServer::CompanionLineServer(NetworkServices &network, std::function<void(const QString &)> lineHandler)
    : network(network), handler(std::move(lineHandler))
{
}

CompanionLineServer::~CompanionLineServer() = default;

bool CompanionLineServer::isListening() const
{
    return listener && listener->isListening();
}

bool CompanionLineServer::listen(quint16 port)
{
    if (!listener)
        listener = network.companionLineListener(LineLimit, ConnectionLimit, handler);
    return listener->listen(port);
}

QString CompanionLineServer::listeningAddress() const
{
    return isListening() ? listener->listeningAddress() : QString();
}
