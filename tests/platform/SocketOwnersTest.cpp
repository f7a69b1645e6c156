// Who owns a TCP socket on this machine: the kernel's tables read as the
// companions' servers and the cloud sender read them, and this process's
// own sockets found in the real ones.
#include "wire/platform/SocketOwners.h"

#include "net/SameUserPeers.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace {

TcpEnd end(const char *address, quint16 port)
{
    return tcpEnd(QHostAddress(QString::fromLatin1(address)), port);
}

// As the kernel writes them on a little-endian machine: 127.0.0.1 is
// 0100007F, port 6000 is 1770, 54321 is D431, 8817 is 2271.
const QByteArray Heading =
    "  sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   uid  timeout inode\n";
const QByteArray Table =
    Heading + "   0: 0100007F:1770 00000000:0000 0A 00000000:00000000 00:00000000 00000000  1000        0 31337\n"
              "   1: 0100007F:D431 0100007F:1770 01 00000000:00000000 00:00000000 00000000  1001        0 31338\n"
              "   2: 0100007F:1770 0100007F:D431 01 00000000:00000000 00:00000000 00000000  1000        0 31339\n"
              "   3: 0100007F:D432 0100007F:1770 06 00000000:00000000 03:00001770 00000000     0        0 0\n"
              "   4: 0100007F:2271 00000000:0000 0A 00000000:00000000 00:00000000 00000000  1000        0 31340\n"
              "   5: 0100007F:D434 0100007F:1770 05 00000000:00000000 00:00000000 00000000     0        0 0\n"
              "   6: 0100007F:XYZ1 0100007F:1770 01 garbled\n";
const QByteArray Table6 =
    Heading + "   0: 0000000000000000FFFF00000100007F:D433 0000000000000000FFFF00000100007F:1770 01 00000000:00000000 "
              "00:00000000 00000000  1002        0 31341\n"
              "   1: 00000000000000000000000000000000:2271 00000000000000000000000000000000:0000 0A 00000000:00000000 "
              "00:00000000 00000000  1003        0 31342\n";

} // namespace

class SocketOwnersTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (QSysInfo::ByteOrder != QSysInfo::LittleEndian)
            QSKIP("the tables are written as a little-endian machine writes them");
    }

    void readsEveryEntryItCan()
    {
        QCOMPARE(readTcpTable(Table).size(), 6);
        QCOMPARE(readTcpTable(Table6).size(), 2);
        QVERIFY(readTcpTable(Heading + "   0: 0100007F:1770\n").isEmpty());
        const TcpSocketEntry peer = readTcpTable(Table).at(1);
        QVERIFY(peer.local == end("127.0.0.1", 54321));
        QVERIFY(peer.remote == end("127.0.0.1", 6000));
        QCOMPARE(peer.state, 1);
        QCOMPARE(peer.uid, 1001u);
    }

    void farEndOwner_data()
    {
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<quint16>("farPort");
        QTest::addColumn<uint>("uid");
        QTest::addColumn<bool>("owned");
        QTest::newRow("the peer's own user") << Table << quint16(54321) << 1001u << true;
        QTest::newRow("another user") << Table << quint16(54321) << 1000u << false;
        QTest::newRow("not listed") << Table << quint16(54399) << 1001u << false;
        QTest::newRow("closed, waiting out its time") << Table << quint16(54322) << 0u << false;
        QTest::newRow("already let go of by its program") << Table << quint16(54324) << 1000u << true;
        QTest::newRow("IPv6 socket of the peer") << Table6 << quint16(54323) << 1002u << true;
    }
    void farEndOwner()
    {
        QFETCH(QByteArray, table);
        QFETCH(quint16, farPort);
        QFETCH(uint, uid);
        QTEST(farEndOwnedBy(readTcpTable(table), end("127.0.0.1", 6000), end("127.0.0.1", farPort), uid), "owned");
        // the near end must match as well
        QVERIFY(!farEndOwnedBy(readTcpTable(table), end("127.0.0.2", 6000), end("127.0.0.1", farPort), uid));
    }

    void listenerOwner_data()
    {
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<quint16>("port");
        QTest::addColumn<uint>("uid");
        QTest::addColumn<bool>("owned");
        QTest::newRow("on the loopback address") << Table << quint16(8817) << 1000u << true;
        QTest::newRow("another user's") << Table << quint16(8817) << 1001u << false;
        QTest::newRow("nobody listens") << Table << quint16(8818) << 1000u << false;
        QTest::newRow("a connection is no listener") << Table << quint16(54321) << 1001u << false;
        QTest::newRow("another user on every address as well")
            << Table + Table6.mid(Heading.size()) << quint16(8817) << 1000u << false;
        QTest::newRow("on every IPv6 address") << Table6 << quint16(8817) << 1003u << true;
    }
    void listenerOwner()
    {
        QFETCH(QByteArray, table);
        QFETCH(quint16, port);
        QFETCH(uint, uid);
        QTEST(listenersOwnedBy(readTcpTable(table), end("127.0.0.1", port), uid), "owned");
    }

    void findsThisProcessOwnSockets()
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        QTcpSocket client;
        client.connectToHost(QHostAddress::LocalHost, server.serverPort());
        QVERIFY(client.waitForConnected(5000));
        QVERIFY(server.waitForNewConnection(5000));
        QTcpSocket *accepted = server.nextPendingConnection();

        QVERIFY(peerIsOwnUser(*accepted));
        QVERIFY(peerIsOwnUser(client));
        const TcpEnd listening = tcpEnd(QHostAddress::LocalHost, server.serverPort());
        QVERIFY(listenersAreOwnUsers(listening));
        server.close();
        QVERIFY(!listenersAreOwnUsers(listening));
    }
};

QTEST_GUILESS_MAIN(SocketOwnersTest)
#include "SocketOwnersTest.moc"
