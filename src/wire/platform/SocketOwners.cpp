#include "wire/platform/SocketOwners.h"

#include <QFile>

#include <algorithm>
#include <cstring>
#include <optional>
#include <unistd.h>

namespace {

constexpr int Listening = 0x0A;
constexpr int TimeWait = 0x06;

// "0100007F:1770": the address as the kernel keeps it, each 32-bit word
// written as a number in the machine's byte order, and the port.
std::optional<TcpEnd> readEnd(const QByteArray &text)
{
    const qsizetype colon = text.indexOf(':');
    const QByteArray address = text.left(colon);
    const qsizetype words = address.size() / 8;
    if (colon < 0 || address.size() % 8 != 0 || (words != 1 && words != 4))
        return std::nullopt;
    std::array<quint8, 16> bytes{};
    quint8 *word = words == 1 ? bytes.data() + 12 : bytes.data();
    if (words == 1)
        bytes[10] = bytes[11] = 0xff;
    for (qsizetype i = 0; i < words; ++i, word += 4) {
        bool ok = false;
        const quint32 value = address.mid(i * 8, 8).toUInt(&ok, 16);
        if (!ok)
            return std::nullopt;
        std::memcpy(word, &value, 4);
    }
    bool ok = false;
    const uint port = text.mid(colon + 1).toUInt(&ok, 16);
    if (!ok || port > 0xffff)
        return std::nullopt;
    return TcpEnd{bytes, quint16(port)};
}

bool isAnyAddress(const TcpEnd &end)
{
    static const std::array<quint8, 16> anyV6{};
    static const std::array<quint8, 16> anyV4{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff, 0, 0, 0, 0};
    return end.address == anyV6 || end.address == anyV4;
}

QList<TcpSocketEntry> systemTable()
{
    QList<TcpSocketEntry> table;
    for (const char *name : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        QFile file(QString::fromLatin1(name));
        if (file.open(QIODevice::ReadOnly))
            table += readTcpTable(file.readAll());
    }
    return table;
}

} // namespace

QList<TcpSocketEntry> readTcpTable(const QByteArray &text)
{
    QList<TcpSocketEntry> table;
    // "sl local_address rem_address st tx_queue:rx_queue tr:tm->when retrnsmt uid ..."
    for (const QByteArray &line : text.split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 10 || !fields[0].endsWith(':'))
            continue; // the heading, or no entry
        const std::optional<TcpEnd> local = readEnd(fields[1]);
        const std::optional<TcpEnd> remote = readEnd(fields[2]);
        bool stateOk = false, uidOk = false, inodeOk = false;
        const int state = fields[3].toInt(&stateOk, 16);
        const uint uid = fields[7].toUInt(&uidOk);
        const quint64 inode = fields[9].toULongLong(&inodeOk);
        if (local && remote && stateOk && uidOk && inodeOk)
            table.append({*local, *remote, state, uid, inode});
    }
    return table;
}

bool farEndOwnedBy(const QList<TcpSocketEntry> &table, const TcpEnd &near, const TcpEnd &far, uint uid)
{
    return std::any_of(table.begin(), table.end(), [&](const TcpSocketEntry &entry) {
        return entry.local == far && entry.remote == near && entry.state != TimeWait &&
               (entry.uid == uid || entry.inode == 0);
    });
}

bool listenersOwnedBy(const QList<TcpSocketEntry> &table, const TcpEnd &destination, uint uid)
{
    bool listened = false;
    for (const TcpSocketEntry &entry : table) {
        if (entry.state != Listening || entry.local.port != destination.port ||
            (entry.local.address != destination.address && !isAnyAddress(entry.local)))
            continue;
        if (entry.uid != uid)
            return false;
        listened = true;
    }
    return listened;
}

bool farEndIsOwnUsers(const TcpEnd &near, const TcpEnd &far)
{
    return farEndOwnedBy(systemTable(), near, far, uint(::geteuid()));
}

bool listenersAreOwnUsers(const TcpEnd &destination)
{
    return listenersOwnedBy(systemTable(), destination, uint(::geteuid()));
}
