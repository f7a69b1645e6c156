#pragma once
#include <QByteArray>
#include <QList>
#include <array>

// Which user owns a TCP socket on this machine, as the kernel's tables
// /proc/net/tcp and /proc/net/tcp6 list them. The companions' servers take
// connections only from programs of the controller's own user, and the
// cloud sender writes only to a listener of that user: another user's
// program on the same machine must neither speak for the robot nor read the
// credentials.

// One end of a TCP connection: its address as 16 bytes in network order (an
// IPv4 address in its IPv6-mapped form ::ffff:a.b.c.d) and its port.
struct TcpEnd {
    std::array<quint8, 16> address{};
    quint16 port = 0;
    bool operator==(const TcpEnd &other) const { return address == other.address && port == other.port; }
};

struct TcpSocketEntry {
    TcpEnd local;
    TcpEnd remote;
    int state = 0; // the kernel's TCP state: 0x0A listens, 0x06 waits out a closed connection
    uint uid = 0;
    quint64 inode = 0; // 0: no program holds the socket any more
};

// The sockets a /proc/net/tcp or /proc/net/tcp6 text lists; lines it cannot
// read are left out.
QList<TcpSocketEntry> readTcpTable(const QByteArray &text);

// True when the table lists the socket at the far end of the connection
// from near to far (its local end far, its remote end near) and user uid
// owns it. A connection closed and waiting out its time has no owner. A far
// end its program has already let go of (a companion that sends a line on a
// connection of its own and closes it at once, before the controller looks)
// has no owner left to ask either: it is taken, since it can send nothing
// more and the companions may work that way.
bool farEndOwnedBy(const QList<TcpSocketEntry> &table, const TcpEnd &near, const TcpEnd &far, uint uid);

// True when a socket listens for connections to destination and user uid
// owns every one that might take them: those bound to its address or to
// every address, on its port.
bool listenersOwnedBy(const QList<TcpSocketEntry> &table, const TcpEnd &destination, uint uid);

// The same on this machine's tables, for this process's user.
bool farEndIsOwnUsers(const TcpEnd &near, const TcpEnd &far);
bool listenersAreOwnUsers(const TcpEnd &destination);
