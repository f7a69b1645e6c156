#include "link/paths/WebRtcServerTransport.h"

#include "link/Network.h"
#include "wire/link/LinkError.h"

WebRtcServerTransport::WebRtcServerTransport(NetworkServices &network, QObject *parent)
    : QObject(parent), network(network)
{
}

WebRtcServerTransport::~WebRtcServerTransport() = default;

bool WebRtcServerTransport::listen(quint16 port)
{
    if (!listener)
        listener = network.companionSocketListener(
            ConnectionLimit, LargestRobotMessage,
            [this](quint64 connection, const QString &text) { emit textReceived(connection, text); });
    return listener->listen(port);
}

bool WebRtcServerTransport::isReady() const
{
    return listener && listener->isListening();
}

void WebRtcServerTransport::writeText(const QString &text)
{
    if (!listener || !companion || !listener->sendTo(*companion, text))
        throw LinkError(QStringLiteral("List index out of bounds (0)"));
}

void WebRtcServerTransport::tellCompanion(const QString &text)
{
    if (listener && companion)
        listener->sendTo(*companion, text);
}

void WebRtcServerTransport::closeConnections()
{
    companion.reset();
    if (listener)
        listener->closeConnections();
}

QString WebRtcServerTransport::listeningAddress() const
{
    return isReady() ? listener->listeningAddress() : QString();
}
