#include "paths/WebRtcServerTransport.h"

#include "link/LinkError.h"
#include "link/Network.h"

WebRtcServerTransport::WebRtcServerTransport(QObject *parent) : QObject(parent) {}

WebRtcServerTransport::~WebRtcServerTransport() = default;

bool WebRtcServerTransport::listen(quint16 port)
{
    if (!listener)
        listener = network().companionSocketListener(ConnectionLimit, LargestRobotMessage,
                                                     [this](const QString &text) { emit textReceived(text); });
    return listener->listen(port);
}

bool WebRtcServerTransport::isReady() const
{
    return listener && listener->isListening();
}

void WebRtcServerTransport::writeText(const QString &text)
{
    if (!listener || !listener->sendToFirst(text))
        throw LinkError(QStringLiteral("List index out of bounds (0)"));
}

void WebRtcServerTransport::tellCompanion(const QString &text)
{
    if (listener)
        listener->sendToFirst(text);
}

QString WebRtcServerTransport::listeningAddress() const
{
    return isReady() ? listener->listeningAddress() : QString();
}
