#include "net/SameUserPeers.h"

#include <QAbstractSocket>

#include <cstring>

TcpEnd tcpEnd(const QHostAddress &address, quint16 port)
{
    // an IPv4 address comes in its IPv6-mapped form
    const Q_IPV6ADDR bytes = address.toIPv6Address();
    TcpEnd end;
    std::memcpy(end.address.data(), bytes.c, end.address.size());
    end.port = port;
    return end;
}

bool peerIsOwnUser(const QAbstractSocket &socket)
{
    return farEndIsOwnUsers(tcpEnd(socket.localAddress(), socket.localPort()),
                            tcpEnd(socket.peerAddress(), socket.peerPort()));
}
