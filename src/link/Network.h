#pragma once
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

// The network's parts the link uses, behind interfaces of our own, so the
// link library needs no network library. The program makes one
// NetworkServices (QtNetworkServices, in the net library) and hands it to
// the link, which hands it on to the parts it makes.

// The WebSocket to the robot on the direct path.
class RobotSocket {
public:
    struct Handlers {
        std::function<void()> connected;
        std::function<void(const QString &text)> textReceived;
        std::function<void()> disconnected;
    };
    virtual ~RobotSocket() = default;
    virtual void open(const QUrl &url) = 0;
    // the closing handshake, then the end of the connection
    virtual void close() = 0;
    virtual void abort() = 0;
    virtual bool isConnected() const = 0;
    virtual bool isUnconnected() const = 0;
    // One text frame, written out at once rather than at the next turn of
    // the event loop.
    virtual void sendText(const QString &text) = 0;
    // what was given to send and has not yet left
    virtual qint64 bytesToWrite() const = 0;
    // How the last connection ended: closed by either side in the normal
    // way, or else why not.
    virtual bool closedNormally() const = 0;
    virtual QString closeReason() const = 0;
};

// A server for the companion programs, on the loopback address alone, that
// takes connections only from programs of this program's user: no other
// program may speak for the robot.
class CompanionListener {
public:
    virtual ~CompanionListener() = default;
    // Starts listening unless it does already; false when the port is taken.
    virtual bool listen(quint16 port) = 0;
    virtual bool isListening() const = 0;
    // The address it listens on ("127.0.0.1").
    virtual QString listeningAddress() const = 0;
};

// The WebSocket server the WebRTC companion connects to. Its handler is
// told which connection each text came on.
class CompanionSocketListener : public CompanionListener {
public:
    // One text frame to the connection, written out at once; false when it
    // is not connected.
    virtual bool sendTo(quint64 connection, const QString &text) = 0;
    // Ends every connection, those still in their handshake too.
    virtual void closeConnections() = 0;
};

struct WebRequest {
    QUrl url;
    QList<QPair<QByteArray, QByteArray>> headers;
    bool post = false;
    QByteArray body;
    int answerLimitMs = 10000;
    // a larger answer is a failure; -1 for no limit
    qint64 largestAnswer = -1;
};

struct WebAnswer {
    QByteArray body;
    // empty when the request succeeded
    QString errorText;
    bool timedOut = false;
    bool succeeded() const { return errorText.isEmpty() && !timedOut; }
};

class NetworkServices {
public:
    virtual ~NetworkServices() = default;
    virtual std::unique_ptr<RobotSocket> robotSocket(qint64 largestMessage, RobotSocket::Handlers handlers) = 0;
    // Each line, cut and decoded as the cloud companion sends them, goes to
    // lineHandler on the main thread, one at a time and in the order of its
    // connection. A line longer than lineLimit ends its connection only.
    // Beyond connectionLimit connections one is dropped: one that never
    // delivered a line, else the one idle longest.
    virtual std::unique_ptr<CompanionListener>
    companionLineListener(int lineLimit, int connectionLimit, std::function<void(const QString &line)> lineHandler) = 0;
    // Beyond connectionLimit connections, whether their handshake is done or
    // not, new ones are refused; a message larger than largestMessage ends
    // its connection only. Texts go to textHandler on the main thread.
    virtual std::unique_ptr<CompanionSocketListener>
    companionSocketListener(int connectionLimit, qint64 largestMessage,
                            std::function<void(quint64 connection, const QString &text)> textHandler) = 0;
    // Starts an HTTP request, following redirects that are no less safe. done
    // runs once, later, on this thread. The function returned stops the
    // request; done does not run after it has been called.
    virtual std::function<void()> startHttp(const WebRequest &request,
                                            std::function<void(const WebAnswer &answer)> done) = 0;
    // Connects to host:port on this machine, writes bytes and disconnects,
    // waiting at most stepLimitMs for each step; a failure ends it silently.
    // It writes nothing unless what listens there is a program of this
    // program's user. It blocks, and may run on any thread.
    virtual void pushBytes(const QString &host, quint16 port, const QByteArray &bytes, int stepLimitMs) = 0;
};
