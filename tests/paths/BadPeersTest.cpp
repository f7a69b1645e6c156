// Robots and companions that break the protocol or flood the controller:
// each loses its own connection at most, with a word on the status line;
// the rest of the controller goes on.
#include "LinkFixture.h"
#include "link/Network.h"
#include "link/RobotTransport.h"
#include "net/CompanionLineListener.h"
#include "link/paths/CompanionLineServer.h"
#include "link/paths/WebRtcServerTransport.h"

#include <QCryptographicHash>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QWebSocket>

namespace {

// A robot on port 9000 that answers the WebSocket handshake and then writes
// whatever frames the test gives, byte for byte.
struct RawRobot {
    QTcpServer server;
    QTcpSocket *peer = nullptr;
    QByteArray request;
    bool upgraded = false;

    bool listen()
    {
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            peer = server.nextPendingConnection();
            request.clear();
            upgraded = false;
            QObject::connect(peer, &QTcpSocket::readyRead, [this] { answerHandshake(); });
        });
        return server.listen(QHostAddress::LocalHost, 9000);
    }
    void answerHandshake()
    {
        request += peer->readAll();
        if (upgraded || !request.contains("\r\n\r\n"))
            return;
        const int at = request.indexOf("Sec-WebSocket-Key:");
        const QByteArray key = request.mid(at + 18, request.indexOf("\r\n", at) - at - 18).trimmed();
        const QByteArray accept =
            QCryptographicHash::hash(key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11", QCryptographicHash::Sha1).toBase64();
        peer->write("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                    "Sec-WebSocket-Accept: " +
                    accept + "\r\n\r\n");
        upgraded = true;
    }
    // One unmasked frame, as a server sends it.
    void sendFrame(quint8 opcode, const QByteArray &payload)
    {
        QByteArray frame(1, char(0x80 | opcode));
        if (payload.size() < 126) {
            frame += char(payload.size());
        } else if (payload.size() < 65536) {
            frame += char(126);
            frame += char(payload.size() >> 8);
            frame += char(payload.size() & 0xff);
        } else {
            frame += char(127);
            for (int shift = 56; shift >= 0; shift -= 8)
                frame += char((quint64(payload.size()) >> shift) & 0xff);
        }
        peer->write(frame + payload);
    }
};

const QUrl RobotAddress(QStringLiteral("ws://127.0.0.1:9000/"));

// The link's own WebSocket, signing in, connected to the robot on this machine.
void connectToTheRobot(LinkFixture &f)
{
    f.selectRobot();
    f.robots.contactList.entries[0].baseName = RobotAddress.host();
    loginUnderWayOnDirectSocket(f.link);
    QTRY_VERIFY(f.link.directSocket().isConnected());
}

} // namespace

class BadPeersTest : public QObject {
    Q_OBJECT
private slots:
    void robotBreakingTheProtocol_data()
    {
        QTest::addColumn<int>("opcode");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<bool>("connectionKept");
        QTest::newRow("binary frame") << 0x2 << QByteArray("\x01\x02\x03") << true;
        QTest::newRow("text that is not UTF-8") << 0x1 << QByteArray("B\xff\xfe") << false;
        QTest::newRow("16 MB") << 0x1 << QByteArray(16 << 20, 'x') << false;
        QTest::newRow("just over the limit") << 0x1 << QByteArray(int(LargestRobotMessage) + 1, 'x') << false;
    }
    void robotBreakingTheProtocol()
    {
        RawRobot robot;
        QVERIFY(robot.listen());
        LinkFixture f(true);
        connectToTheRobot(f);
        robot.sendFrame(0x1, "AUTH:1:80:x:M3"); // the session opens
        QTRY_VERIFY(f.link.state().sessionOpen);

        QFETCH(int, opcode);
        QFETCH(QByteArray, payload);
        robot.sendFrame(quint8(opcode), payload);
        robot.sendFrame(0x1, "robotSerialNumber:R1"); // what a sound robot says next
        QFETCH(bool, connectionKept);
        if (connectionKept) {
            QTRY_COMPARE(f.link.state().robotSerialNumber, QStringLiteral("R1"));
            QVERIFY(f.link.directSocket().isConnected());
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(f.link.directSocket().isUnconnected(), 10000);
            QVERIFY2(f.link.statusLine().text().startsWith(QLatin1String("Connection to the robot closed")),
                     qPrintable(f.link.statusLine().text()));
            QVERIFY(f.link.state().robotSerialNumber.isEmpty());
        }
    }

    // A close reason belongs to its connection: the next connection, dropped
    // without one, does not show the last one's.
    void aCloseReasonIsOnlyItsConnections()
    {
        RawRobot robot;
        QVERIFY(robot.listen());
        LinkFixture f(true);
        connectToTheRobot(f);
        robot.sendFrame(0x1, "B\xff\xfe");
        QTRY_VERIFY_WITH_TIMEOUT(f.link.directSocket().isUnconnected(), 10000);
        QVERIFY2(f.link.statusLine().text().contains(QLatin1String("UTF-8")), qPrintable(f.link.statusLine().text()));

        QTcpSocket *first = robot.peer;
        f.link.directSocket().open(RobotAddress);
        QTRY_VERIFY(robot.peer != first && robot.upgraded);
        QTRY_VERIFY(f.link.directSocket().isConnected());
        QCOMPARE(f.link.statusLine().text(), QStringLiteral("Logging in to the Robot now"));
        robot.peer->abort(); // gone without a closing handshake
        QTRY_VERIFY_WITH_TIMEOUT(f.link.directSocket().isUnconnected(), 10000);
        QCOMPARE(f.link.statusLine().text(), QStringLiteral("Logging in to the Robot now"));
    }

    void companionFloodAndOversize()
    {
        LinkFixture f(true);
        f.selectRobot();
        loginUnderWayOnWebRtc(f.link);
        QCOMPARE(f.link.webRtcCompanionServer().listeningAddress(), QStringLiteral("127.0.0.1"));
        QWebSocket companion;
        companion.open(QUrl(QStringLiteral("ws://127.0.0.1:9002/")));
        QTRY_COMPARE(companion.state(), QAbstractSocket::ConnectedState);
        companion.sendTextMessage(QStringLiteral("NW:GetName"));

        // a flood of connections beyond the limit is refused
        std::vector<std::unique_ptr<QWebSocket>> flood;
        for (int i = 0; i < 3 * WebRtcServerTransport::ConnectionLimit; ++i) {
            flood.push_back(std::make_unique<QWebSocket>());
            flood.back()->open(QUrl(QStringLiteral("ws://127.0.0.1:9002/")));
        }
        const auto connected = [&flood] {
            return std::count_if(flood.begin(), flood.end(), [](const std::unique_ptr<QWebSocket> &socket) {
                return socket->state() == QAbstractSocket::ConnectedState;
            });
        };
        QTRY_COMPARE(int(connected()), WebRtcServerTransport::ConnectionLimit - 1);
        QTest::qWait(200);
        QCOMPARE(int(connected()), WebRtcServerTransport::ConnectionLimit - 1);

        // an oversized message ends its own connection only
        flood.front()->sendTextMessage(QString(int(LargestRobotMessage) + 1, u'x'));
        QTRY_COMPARE_WITH_TIMEOUT(flood.front()->state(), QAbstractSocket::UnconnectedState, 10000);
        companion.sendTextMessage(QStringLiteral("robotSerialNumber:R2"));
        QTRY_COMPARE(f.link.state().robotSerialNumber, QStringLiteral("R2"));
        QCOMPARE(companion.state(), QAbstractSocket::ConnectedState);
    }

    void companionLineFloodLetsTheEventLoopTurn()
    {
        int handled = 0;
        int handledInFirstTurn = -1;
        CompanionLineListener listener(CompanionLineServer::LineLimit, CompanionLineServer::ConnectionLimit,
                                       [&](const QString &) {
                                           // what the event loop does next, once this turn is over
                                           if (handled++ == 0)
                                               QTimer::singleShot(0, [&] { handledInFirstTurn = handled; });
                                       });
        QVERIFY(listener.listen(CompanionLineServer::Port));
        QTcpSocket companion;
        companion.connectToHost(QHostAddress::LocalHost, CompanionLineServer::Port);
        QVERIFY(companion.waitForConnected(5000));
        constexpr int Lines = 100000;
        QByteArray flood;
        for (int i = 0; i < Lines; ++i)
            flood += "robotSerialNumber:R1\n";
        companion.write(flood);

        QTRY_COMPARE_WITH_TIMEOUT(handled, Lines, 20000);
        // a click or a timer waits for a few lines at most, not for the flood
        QVERIFY2(handledInFirstTurn > 0 && handledInFirstTurn <= CompanionLineListener::LinesPerTurn,
                 qPrintable(QString::number(handledInFirstTurn)));
    }

    void companionConnectionsInTheirHandshakeCount()
    {
        LinkFixture f(true);
        loginUnderWayOnWebRtc(f.link);
        QCOMPARE(f.link.webRtcCompanionServer().listeningAddress(), QStringLiteral("127.0.0.1"));
        // connections that never begin their handshake
        std::vector<std::unique_ptr<QTcpSocket>> silent;
        for (int i = 0; i < 3 * WebRtcServerTransport::ConnectionLimit; ++i) {
            silent.push_back(std::make_unique<QTcpSocket>());
            silent.back()->connectToHost(QHostAddress::LocalHost, WebRtcServerTransport::CompanionPort);
        }
        const auto held = [&silent] {
            return std::count_if(silent.begin(), silent.end(), [](const std::unique_ptr<QTcpSocket> &socket) {
                return socket->state() == QAbstractSocket::ConnectedState;
            });
        };
        QTRY_COMPARE(int(held()), WebRtcServerTransport::ConnectionLimit);
        QTest::qWait(200);
        QCOMPARE(int(held()), WebRtcServerTransport::ConnectionLimit);

        // a companion finds no room until they have gone
        QWebSocket companion;
        companion.open(QUrl(QStringLiteral("ws://127.0.0.1:9002/")));
        QTRY_COMPARE(companion.state(), QAbstractSocket::UnconnectedState);
        silent.clear();
        QTest::qWait(200); // the server sees them go
        companion.open(QUrl(QStringLiteral("ws://127.0.0.1:9002/")));
        QTRY_COMPARE(companion.state(), QAbstractSocket::ConnectedState);
    }
};

QTEST_GUILESS_MAIN(BadPeersTest)
#include "BadPeersTest.moc"
