#pragma once
#include "wire/platform/SocketOwners.h"

#include <QHostAddress>

class QAbstractSocket;

TcpEnd tcpEnd(const QHostAddress &address, quint16 port);

// True when the program at the other end of a connected socket on this
// machine runs as this program's user.
bool peerIsOwnUser(const QAbstractSocket &socket);
