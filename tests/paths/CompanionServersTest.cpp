// The controller's two servers for the companions, the TCP server on port
// 6000 and the WebSocket server on port 9002, met by peers of the test's own:
// what they answer, whom they serve, and what they withstand.
#include "SignInFixture.h"

#include "app/ControllerApplication.h"
#include "link/paths/CompanionLineServer.h"
#include "link/paths/TClientPusher.h"
#include "link/paths/WebRtcServerTransport.h"
#include "wire/link/Framing.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QNetworkInterface>
#include <QProcess>
#include <QStandardPaths>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>
#include <memory>
#include <vector>

#include <sys/socket.h>
#include <unistd.h>

namespace {

const QString PortMessage = QStringLiteral("Could not open necessary port for communication");
const QString NameAnswer = QStringLiteral("SetName:simbot");
const QString Connecting = QStringLiteral("Connecting to QCS");
const QByteArray EndedText = "Connection to QuorvelBot Communications Service failed/ended with Error Code ";
const QString Python = QStringLiteral("/usr/bin/python3");

// A cloud companion that raises a box with its first line, then streams
// lines as fast as the controller takes them for half a second, tells how
// many bytes it could send and leaves.
const QString StreamingCompanion = QStringLiteral(R"(
import socket, struct, time
s = socket.create_connection(("127.0.0.1", 6000))
s.sendall(b"CONNEND:7\n")
s.setblocking(False)
lines = (b"x" * 1000 + b"\n") * 64
sent = 0
end = time.monotonic() + 0.5
while time.monotonic() < end:
    try:
        sent += s.send(lines)
    except BlockingIOError:
        time.sleep(0.001)
print(sent, flush=True)
s.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
s.close()
)");

// A companion's connection to the controller's WebSocket server.
struct CompanionSocket {
    CompanionSocket()
    {
        QObject::connect(&socket, &QWebSocket::textMessageReceived, [this](const QString &text) { received << text; });
    }
    bool open()
    {
        socket.open(QUrl(QStringLiteral("ws://127.0.0.1:9002/")));
        return QTest::qWaitFor([this] { return socket.state() == QAbstractSocket::ConnectedState; }, 5000);
    }
    void send(const QString &text) { socket.sendTextMessage(text); }
    QWebSocket socket;
    QStringList received;
};

// A companion's connection to the controller's TCP server.
struct LineSocket {
    bool open()
    {
        socket.connectToHost(QHostAddress::LocalHost, CompanionLineServer::Port);
        return socket.waitForConnected(5000);
    }
    void send(const QByteArray &line) { socket.write(line + "\r\n"); }
    bool isOpen() const { return socket.state() == QAbstractSocket::ConnectedState; }
    QTcpSocket socket;
};

// The cloud companion's port 8817: every line that arrives.
struct CloudInbox {
    CloudInbox()
    {
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket *socket = server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    while (socket->canReadLine())
                        lines << QString::fromLatin1(socket->readLine()).trimmed();
                });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    bool listen() { return server.listen(QHostAddress::LocalHost, TClientPusher::CompanionPort); }
    bool waitForLineStarting(const QString &start)
    {
        return QTest::qWaitFor(
            [&] {
                return std::any_of(lines.begin(), lines.end(), [&](const QString &l) { return l.startsWith(start); });
            },
            5000);
    }
    QTcpServer server;
    QStringList lines;
};

bool boxShown(const SignInFixture &desk, const QString &text)
{
    return QTest::qWaitFor([&] { return desk.boxTexts().contains(text); }, 5000);
}

// A new connection of the cloud companion is heard.
bool nextCloudCompanionIsHeard(const SignInFixture &desk)
{
    LineSocket next;
    if (!next.open())
        return false;
    next.send("CONNTRY");
    return QTest::qWaitFor([&desk] { return control<QLabel>(desk.form, "statusBarLabel")->text() == Connecting; },
                           5000);
}

// Ends a connection with a reset rather than the orderly close.
void resetConnection(QAbstractSocket &socket)
{
    const linger noLinger{1, 0};
    ::setsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_LINGER, &noLinger, sizeof noLinger);
    socket.abort();
}

// Holds each box open, as the operator does, until a companion has left:
// makes it leave, waits until its socket is closed and then a little longer,
// so that the controller sees the end of the connection while the box is open.
void holdBoxesUntilTheCompanionLeft(ScriptedBoxes &boxes, std::function<void()> leave, std::function<bool()> hasLeft)
{
    auto sinceLeft = std::make_shared<QElapsedTimer>();
    boxes.holdUntil = [=] {
        if (!sinceLeft->isValid()) {
            leave();
            sinceLeft->start();
        }
        return hasLeft() && sinceLeft->elapsed() > 300;
    };
}

// A program of another user on this machine: it listens on port 8817 as
// the cloud companion does, speaks to the controller's two servers, then
// waits a second for what the controller sends to port 8817, and tells
// what it met.
const QString Stranger = QStringLiteral(R"(
import socket
def answer(connection, request):
    try:
        connection.sendall(request)
        return "answered" if connection.recv(100) else "closed"
    except ConnectionError:
        return "closed"
companion = socket.create_server(("127.0.0.1", 8817))
print("listening", flush=True)
print("6000", answer(socket.create_connection(("127.0.0.1", 6000)), b"CONNEND:7\n"), flush=True)
print("9002", answer(socket.create_connection(("127.0.0.1", 9002)),
                     b"GET / HTTP/1.1\r\nHost: 127.0.0.1:9002\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                     b"Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n"), flush=True)
companion.settimeout(1)
try:
    companion.accept()
    print("8817 heard", flush=True)
except socket.timeout:
    print("8817 silent", flush=True)
)");

// Runs the program as the user "nobody"; false when this process may not.
bool startAsStranger(QProcess &process, const QString &program)
{
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (::geteuid() != 0 || setpriv.isEmpty())
        return false;
    process.start(setpriv, {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                            QStringLiteral("--clear-groups"), Python, QStringLiteral("-c"), program});
    return process.waitForStarted(5000);
}

} // namespace

class CompanionServersTest : public QObject {
    Q_OBJECT
private slots:
    void listenOnLoopbackOnly()
    {
        SignInFixture desk(QStringLiteral("webRTC"));
        desk.form->signInPanel().SignInClick();
        desk.parts->link.loginUsingQCS(QLatin1String(SignInFixture::Description));
        QCOMPARE(desk.parts->link.webRtcCompanionServer().listeningAddress(), QStringLiteral("127.0.0.1"));
        QCOMPARE(desk.parts->link.cloudCompanionServer().listeningAddress(), QStringLiteral("127.0.0.1"));
        // this machine's other addresses find nobody listening on either port
        for (const QHostAddress &address : QNetworkInterface::allAddresses()) {
            if (address.isLoopback() || address.isLinkLocal())
                continue;
            for (const quint16 port : {CompanionLineServer::Port, quint16(9002)}) {
                QTcpSocket socket;
                socket.connectToHost(address, port);
                QVERIFY2(!socket.waitForConnected(2000), qPrintable(address.toString()));
                QCOMPARE(socket.error(), QAbstractSocket::ConnectionRefusedError);
            }
        }
    }

    void cloudPortTaken()
    {
        QTcpServer otherProgram;
        QVERIFY(otherProgram.listen(QHostAddress::LocalHost, CompanionLineServer::Port));
        SignInFixture desk(QStringLiteral("QCloud"));
        QTest::mouseClick(control<QPushButton>(desk.form, "SignIn"), Qt::LeftButton);
        QCOMPARE(desk.boxTexts().last(), PortMessage);
        QVERIFY(control<QPushButton>(desk.form, "SignIn")->isEnabled());
        QVERIFY(!desk.parts->link.state().pathCloud() && !desk.parts->link.state().loginRequested);
        QVERIFY(desk.fake.journal.filter(QStringLiteral("shell")).isEmpty());
    }

    void webRtcPortTaken()
    {
        QTcpServer otherProgram;
        QVERIFY(otherProgram.listen(QHostAddress::LocalHost, 9002));
        SignInFixture desk(QStringLiteral("webRTC"));
        QTest::mouseClick(control<QPushButton>(desk.form, "SignIn"), Qt::LeftButton);
        QCOMPARE(desk.boxTexts().last(), PortMessage);
        QVERIFY(control<QPushButton>(desk.form, "SignIn")->isEnabled());
        QVERIFY(!desk.parts->link.state().pathWebRtc() && !desk.parts->link.state().loginRequested);
        QVERIFY(!desk.parts->link.signInWatchdog().isActive());
        QVERIFY(desk.fake.journal.filter(QStringLiteral("shell")).isEmpty());
    }

    void companionMessages_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("answers"); // "login" stands for the login message
        QTest::addColumn<bool>("dispatched");
        QTest::newRow("name request") << "NW:GetName" << QStringList{NameAnswer} << false;
        QTest::newRow("channel open") << "NW:PEERENDCONNECTED" << QStringList{"login"} << false;
        QTest::newRow("NWX") << "NWX" << QStringList() << false;
        QTest::newRow("other NW: word") << "NW:Hello" << QStringList() << false;
        QTest::newRow("lower case is the robot's") << "nw:GetName" << QStringList() << true;
    }
    void companionMessages()
    {
        SignInFixture desk(QStringLiteral("webRTC"));
        desk.form->signInPanel().SignInClick();
        CompanionSocket companion;
        QVERIFY(companion.open());
        companion.send(QStringLiteral("NW:GetName"));
        QTRY_COMPARE(companion.received, QStringList{NameAnswer});
        // a running command time-out starts again on every text the dispatcher sees
        companion.send(QStringLiteral("AUTH:1:80:x:M3")); // the session opens, its time-out runs
        QTRY_COMPARE(companion.received.size(), 2); // with the acceleration
        companion.received.clear();
        QTest::qWait(100);
        const int remainingBefore = desk.parts->link.commandTimeOut().remainingTime();

        QFETCH(QString, text);
        companion.send(text);
        companion.send(QStringLiteral("NW:GetName")); // answered once the text before it was handled
        QFETCH(QStringList, answers);
        QTRY_VERIFY(companion.received.size() > answers.size() && companion.received.last() == NameAnswer);
        companion.received.removeLast();
        answers.replaceInStrings(QStringLiteral("login"),
                                 desk.parts->link.getLoginString(desk.parts->link.state().loginType));
        QCOMPARE(companion.received, answers);
        QFETCH(bool, dispatched);
        QCOMPARE(desk.parts->link.commandTimeOut().remainingTime() > remainingBefore, dispatched);
    }

    void nameRequestOutsideWebRtcSignIn_data()
    {
        QTest::addColumn<bool>("cloudSignIn");
        QTest::newRow("after the session restart") << false;
        QTest::newRow("during a cloud sign-in") << true;
    }
    void nameRequestOutsideWebRtcSignIn()
    {
        SignInFixture desk(QStringLiteral("webRTC"));
        desk.form->signInPanel().SignInClick();
        desk.parts->link.restart();
        QFETCH(bool, cloudSignIn);
        if (cloudSignIn)
            desk.parts->link.loginUsingQCS(QLatin1String(SignInFixture::Description));
        CompanionSocket companion;
        QVERIFY(companion.open()); // the server keeps listening
        companion.send(QStringLiteral("NW:GetName"));
        QTest::qWait(200);
        QVERIFY(companion.received.isEmpty());
    }

    void theCompanionIsTheConnectionThatAskedForTheName()
    {
        SignInFixture desk(QStringLiteral("webRTC"));
        desk.form->signInPanel().SignInClick();
        CompanionSocket other, companion;
        QVERIFY(other.open());
        QVERIFY(companion.open());
        companion.send(QStringLiteral("NW:GetName"));
        QTRY_COMPARE(companion.received, QStringList{NameAnswer});
        // another connection neither speaks for the robot nor hears the login
        other.send(QStringLiteral("NW:PEERENDCONNECTED"));
        other.send(QStringLiteral("UPERROR"));
        QTest::qWait(100);
        companion.send(QStringLiteral("NW:PEERENDCONNECTED"));
        const QString login = desk.parts->link.getLoginString(desk.parts->link.state().loginType);
        QTRY_COMPARE(companion.received, (QStringList{NameAnswer, login}));
        desk.parts->link.sendData(QStringLiteral("L000R000"), 0);
        QTRY_COMPARE(companion.received.last(), QStringLiteral("L000R000"));
        QVERIFY(other.received.isEmpty());
        QVERIFY(!desk.boxTexts().contains(QStringLiteral("Username/Password Error")));

        // the attempt's connections end with it
        desk.parts->link.restart();
        QTRY_COMPARE(companion.socket.state(), QAbstractSocket::UnconnectedState);
        QTRY_COMPARE(other.socket.state(), QAbstractSocket::UnconnectedState);
        desk.form->signInPanel().SignInClick();
        CompanionSocket next;
        QVERIFY(next.open());
        next.send(QStringLiteral("NW:GetName"));
        QTRY_COMPARE(next.received, QStringList{NameAnswer});
    }

    void companionLeavesWhileItsBoxIsOpen_data()
    {
        QTest::addColumn<bool>("webRtc");
        QTest::addColumn<bool>("reset");
        QTest::newRow("port 6000, closed") << false << false;
        QTest::newRow("port 6000, reset") << false << true;
        QTest::newRow("port 9002, closed") << true << false;
        QTest::newRow("port 9002, reset") << true << true;
    }
    void companionLeavesWhileItsBoxIsOpen()
    {
        QFETCH(bool, webRtc);
        QFETCH(bool, reset);
        SignInFixture desk(webRtc ? QStringLiteral("webRTC") : QStringLiteral("QCloud"));
        desk.form->signInPanel().SignInClick();
        CompanionSocket webRtcCompanion;
        LineSocket cloudCompanion;
        if (webRtc) {
            QVERIFY(webRtcCompanion.open());
            webRtcCompanion.send(QStringLiteral("NW:GetName"));
            QWebSocket &socket = webRtcCompanion.socket;
            holdBoxesUntilTheCompanionLeft(
                desk.fake.boxes, [&socket, reset] { reset ? socket.abort() : socket.close(); },
                [&socket] { return socket.state() == QAbstractSocket::UnconnectedState; });
            webRtcCompanion.send(QStringLiteral("UPERROR"));
            QVERIFY(boxShown(desk, QStringLiteral("Username/Password Error")));
        } else {
            QVERIFY(cloudCompanion.open());
            QTcpSocket &socket = cloudCompanion.socket;
            holdBoxesUntilTheCompanionLeft(
                desk.fake.boxes, [&socket, reset] { reset ? resetConnection(socket) : socket.disconnectFromHost(); },
                [&socket] { return socket.state() == QAbstractSocket::UnconnectedState; });
            cloudCompanion.send("CONNEND:1000");
            QVERIFY(boxShown(desk, QString::fromLatin1(EndedText + "1000")));
        }
        desk.fake.boxes.holdUntil = nullptr;
        QTest::qWait(100); // what the controller put off until the box was closed

        // the controller goes on, and serves the companion's next connection
        if (webRtc) {
            desk.form->signInPanel().SignInClick();
            CompanionSocket next;
            QVERIFY(next.open());
            next.send(QStringLiteral("NW:GetName"));
            QTRY_COMPARE(next.received, QStringList{NameAnswer});
        } else {
            QVERIFY(nextCloudCompanionIsHeard(desk));
        }
    }

    void companionStreamsWhileItsBoxIsOpen()
    {
        SignInFixture desk(QStringLiteral("QCloud"));
        desk.form->signInPanel().SignInClick();
        QProcess companion;
        desk.fake.boxes.holdUntil = [&companion] { return companion.state() == QProcess::NotRunning; };
        companion.start(Python, {QStringLiteral("-c"), StreamingCompanion});
        QVERIFY(boxShown(desk, QString::fromLatin1(EndedText + "7")));
        desk.fake.boxes.holdUntil = nullptr;
        QCOMPARE(companion.state(), QProcess::NotRunning);
        // the controller took no more than the system's buffers hold
        const qint64 sent = companion.readAllStandardOutput().trimmed().toLongLong();
        QVERIFY2(sent > 0 && sent < 16 << 20, qPrintable(QString::number(sent)));
        QVERIFY(nextCloudCompanionIsHeard(desk));
    }

    void anotherUsersProgramIsTurnedAway()
    {
        SignInFixture desk(QStringLiteral("webRTC"));
        desk.form->signInPanel().SignInClick(); // port 9002 listens from now on
        desk.parts->link.loginUsingQCS(QLatin1String(SignInFixture::Description));
        QProcess stranger;
        if (!startAsStranger(stranger, Stranger))
            QSKIP("only a process of the super-user can start another user's program");
        QTRY_VERIFY(stranger.canReadLine());
        QCOMPARE(stranger.readLine(), QByteArray("listening\n"));
        desk.parts->link.sendData(QStringLiteral("L000R000"), 0);
        QTRY_VERIFY_WITH_TIMEOUT(stranger.state() == QProcess::NotRunning, 10000);
        QCOMPARE(stranger.readAllStandardOutput(), QByteArray("6000 closed\n9002 closed\n8817 silent\n"));
        QCOMPARE(stranger.exitCode(), 0);

        // the controller's own user's companion is heard, and the stranger was not
        LineSocket companion;
        QVERIFY(companion.open());
        companion.send("CONNEND:8");
        QVERIFY(boxShown(desk, QString::fromLatin1(EndedText + "8")));
        QVERIFY(!desk.boxTexts().contains(QString::fromLatin1(EndedText + "7")));
    }

    void linesOnlyWhileSomeoneListens_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("taken");
        QTest::newRow("cloud sign-in") << "cloud sign-in" << true;
        QTest::newRow("after the session restart") << "restarted" << false;
        QTest::newRow("a direct-socket session") << "direct socket" << false;
        QTest::newRow("the wizard waits for its credential answer") << "credential fetch" << true;
    }
    void linesOnlyWhileSomeoneListens()
    {
        SignInFixture desk(QStringLiteral("QCloud"));
        desk.form->signInPanel().SignInClick();
        QFETCH(QString, state);
        if (state != QLatin1String("cloud sign-in"))
            desk.parts->link.restart();
        if (state == QLatin1String("direct socket"))
            loginUnderWayOnDirectSocket(desk.parts->link);
        if (state == QLatin1String("credential fetch"))
            QVERIFY(desk.parts->link
                        .fetchCloudCredentials(QStringLiteral("ann"), QStringLiteral("pw"), QStringLiteral("QB1234"),
                                               [] { return true; })
                        .asked);
        LineSocket companion;
        QVERIFY(companion.open());
        companion.send("CONNEND:7");
        QFETCH(bool, taken);
        if (taken) {
            QVERIFY(boxShown(desk, QString::fromLatin1(EndedText + "7")));
        } else {
            QTest::qWait(200);
            QVERIFY(!desk.boxTexts().contains(QString::fromLatin1(EndedText + "7")));
        }
    }

    void cloudSignInsDrawFreshSessionNumbers()
    {
        CloudInbox companionInbox;
        QVERIFY(companionInbox.listen());
        SignInFixture desk(QStringLiteral("QCloud"));
        desk.form->signInPanel().SignInClick();
        const int firstSession = desk.parts->link.state().cloudSessionId;
        LineSocket companion;
        QVERIFY(companion.open());
        companion.send("CONNSUC");
        QVERIFY(companionInbox.waitForLineStarting(cloudFrame(firstSession, QStringLiteral("U"))));

        desk.parts->link.restart();
        desk.form->signInPanel().SignInClick();
        const int secondSession = desk.parts->link.state().cloudSessionId;
        QVERIFY(secondSession != firstSession);
        QVERIFY(!desk.boxTexts().contains(PortMessage));
        // the connection made before the second sign-in is still served
        companion.send("CONNSUC");
        QVERIFY(companionInbox.waitForLineStarting(cloudFrame(secondSession, QStringLiteral("U"))));
    }

    void windowGoesWithACompanionConnected()
    {
        auto desk = std::make_unique<SignInFixture>(QStringLiteral("QCloud"));
        desk->form->signInPanel().SignInClick();
        LineSocket companion;
        QVERIFY(companion.open());
        companion.send("CONNTRY");
        QTRY_COMPARE(control<QLabel>(desk->form, "statusBarLabel")->text(), Connecting);
        desk.reset();
        QTRY_VERIFY(!companion.isOpen());
    }

    void overlongLine_data()
    {
        QTest::addColumn<int>("length");
        QTest::newRow("16384 characters") << 16384;
        QTest::newRow("16385 characters") << 16385;
    }
    void overlongLine()
    {
        SignInFixture desk(QStringLiteral("QCloud"));
        desk.form->signInPanel().SignInClick();
        LineSocket longLines, companion;
        QVERIFY(longLines.open());
        QVERIFY(companion.open());
        QFETCH(int, length);
        const bool withinLimit = length <= CompanionLineServer::LineLimit;
        // the trailing blanks are trimmed off a line that is read
        longLines.send("CONNTRY" + QByteArray(length - 7, ' '));
        if (withinLimit)
            QTRY_COMPARE(control<QLabel>(desk.form, "statusBarLabel")->text(), Connecting);
        else
            QTRY_VERIFY(!longLines.isOpen());
        companion.send("CONNEND:7");
        QVERIFY(boxShown(desk, QString::fromLatin1(EndedText + "7")));
        QCOMPARE(longLines.isOpen(), withinLimit);
        QCOMPARE(control<QLabel>(desk.form, "statusBarLabel")->text() == Connecting, withinLimit);
    }

    void floodOfConnections_data()
    {
        QTest::addColumn<bool>("openConnection");
        QTest::newRow("the companion's open connection") << true;
        QTest::newRow("a new connection per line") << false;
    }
    void floodOfConnections()
    {
        SignInFixture desk(QStringLiteral("QCloud"));
        desk.form->signInPanel().SignInClick();
        LineSocket companion;
        QVERIFY(companion.open());
        companion.send("CONNTRY");
        QTRY_COMPARE(control<QLabel>(desk.form, "statusBarLabel")->text(), Connecting);
        QFETCH(bool, openConnection);
        if (!openConnection)
            companion.socket.disconnectFromHost();

        constexpr int FloodSize = 200;
        constexpr int Batch = 25; // within the server's backlog
        // the counters outlive the sockets, whose last signals they take
        int connected = 0, dropped = 0;
        std::vector<std::unique_ptr<QTcpSocket>> flood;
        while (flood.size() < FloodSize) {
            for (int i = 0; i < Batch; ++i) {
                auto &socket = flood.emplace_back(std::make_unique<QTcpSocket>());
                connect(socket.get(), &QTcpSocket::connected, [&connected] { ++connected; });
                connect(socket.get(), &QTcpSocket::disconnected, [&dropped] { ++dropped; });
                socket->connectToHost(QHostAddress::LocalHost, CompanionLineServer::Port);
            }
            QTRY_COMPARE(connected, int(flood.size()));
        }
        // the server has taken them all once it has let go of the surplus
        QTRY_VERIFY(dropped >= FloodSize - CompanionLineServer::ConnectionLimit);

        LineSocket nextLine;
        LineSocket &line = openConnection ? companion : nextLine;
        if (!openConnection)
            QVERIFY(nextLine.open());
        line.send("CONNEND:7");
        QVERIFY(boxShown(desk, QString::fromLatin1(EndedText + "7")));
    }
};

int main(int argc, char *argv[])
{
    ControllerApplication app(argc, argv); // discards the errors no handler caught, as the controller's does
    CompanionServersTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "CompanionServersTest.moc"
