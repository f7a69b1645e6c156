#include "link/paths/DirectSocketTransport.h"

#include "link/Network.h"

bool DirectSocketTransport::isReady() const
{
    const RobotSocket *socket = client();
    return socket && socket->isConnected();
}

void DirectSocketTransport::writeText(const QString &text)
{
    // Out at once, not at the next turn of the event loop: the goodbye "Z"
    // and the stops before it are followed by a pause that holds the loop.
    if (RobotSocket *socket = client())
        socket->sendText(text);
}
