#include "net/CompanionLineListener.h"

#include "net/SameUserPeers.h"
#include "wire/paths/CompanionLines.h"

#include <QTcpSocket>

#include <algorithm>
#include <utility>

struct CompanionLineListener::Connection {
    quint64 id = 0;
    QTcpSocket *socket = nullptr; // the server's child, deleted after its record
    QByteArray pending;           // bytes read and not yet handed on, from consumed on
    qsizetype consumed = 0;
    bool dispatching = false; // a handler of this connection is running (a box may be open)
    bool delivered = false;   // a line of it was handed on
    quint64 lastActive = 0;
};

CompanionLineListener::CompanionLineListener(int lineLimit, int connectionLimit,
                                             std::function<void(const QString &)> lineHandler)
    : lineLimit(lineLimit), connectionLimit(connectionLimit), handler(std::move(lineHandler))
{
    connect(&server, &QTcpServer::newConnection, this, &CompanionLineListener::accept);
}

CompanionLineListener::~CompanionLineListener()
{
    // The sockets outlive these records (the server deletes them last) and
    // close as they go: they must not come back to records already gone.
    for (const auto &connection : connections)
        connection->socket->disconnect(this);
}

bool CompanionLineListener::listen(quint16 port)
{
    return server.isListening() || server.listen(QHostAddress::LocalHost, port);
}

void CompanionLineListener::accept()
{
    while (QTcpSocket *socket = server.nextPendingConnection()) {
        if (!peerIsOwnUser(*socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        if (int(connections.size()) >= connectionLimit)
            if (Connection *surplus = leastUseful())
                drop(*surplus);
        auto connection = std::make_unique<Connection>();
        const quint64 id = connection->id = ++clock;
        connection->socket = socket;
        connection->lastActive = clock;
        // The socket reads no more from the system than one whole line: what
        // the companion sends beyond it waits in the system's buffers, which
        // hold it back once full, however long a handler runs.
        socket->setReadBufferSize(held());
        connections.push_back(std::move(connection));
        // Lines are handled from the event loop, never inside the socket's
        // own signals: a handler may open a box, whose event loop may see the
        // connection end, and the socket must not go while its signal runs.
        connect(
            socket, &QTcpSocket::readyRead, this, [this, id] { serve(id); }, Qt::QueuedConnection);
        connect(
            socket, &QTcpSocket::disconnected, this, [this, id] { serve(id); }, Qt::QueuedConnection);
    }
}

CompanionLineListener::Connection *CompanionLineListener::find(quint64 id) const
{
    const auto found =
        std::find_if(connections.begin(), connections.end(), [id](const auto &c) { return c->id == id; });
    return found == connections.end() ? nullptr : found->get();
}

CompanionLineListener::Connection *CompanionLineListener::leastUseful() const
{
    // one that never delivered a line before one that did, then the one idle longest
    const auto rank = [](const Connection &c) { return std::make_pair(c.delivered, c.lastActive); };
    Connection *least = nullptr;
    for (const auto &c : connections)
        if (!c->dispatching && (!least || rank(*c) < rank(*least)))
            least = c.get();
    return least;
}

void CompanionLineListener::serve(quint64 id)
{
    Connection *found = find(id);
    if (!found || found->dispatching)
        return; // a running handler takes the rest of its connection's lines when it is done
    Connection &connection = *found;
    connection.lastActive = ++clock;
    connection.dispatching = true;
    for (int lines = 0; lines < LinesPerTurn; ++lines) {
        QByteArray &pending = connection.pending;
        CompanionLineCut cut = cutCompanionLine(unhandled(connection), lineLimit);
        if (cut.outcome == CompanionLineCut::Incomplete && connection.socket->bytesAvailable() > 0) {
            // What the companion sent before it closed is still there to
            // read. No more than one whole line is held at a time.
            pending.remove(0, connection.consumed);
            connection.consumed = 0;
            pending += connection.socket->read(held() - pending.size());
            cut = cutCompanionLine(pending, lineLimit);
        }
        if (cut.outcome == CompanionLineCut::TooLong) {
            connection.dispatching = false;
            drop(connection);
            return;
        }
        if (cut.outcome == CompanionLineCut::Incomplete) {
            connection.dispatching = false;
            if (connection.socket->state() == QAbstractSocket::UnconnectedState)
                erase(connection); // the companion has closed and every whole line of it was handled
            return;
        }
        connection.consumed += cut.length;
        connection.delivered = true;
        handler(cut.line);
    }
    // The rest waits for the next turn of the event loop: clicks, keys and
    // timers go first, however many lines a companion sends.
    connection.dispatching = false;
    QMetaObject::invokeMethod(
        this, [this, id] { serve(id); }, Qt::QueuedConnection);
}

qint64 CompanionLineListener::held() const
{
    return lineLimit + 2; // a whole line and its CR LF
}

QByteArray CompanionLineListener::unhandled(const Connection &connection)
{
    return QByteArray::fromRawData(connection.pending.constData() + connection.consumed,
                                   connection.pending.size() - connection.consumed);
}

void CompanionLineListener::drop(Connection &connection)
{
    connection.socket->disconnect(this);
    connection.socket->abort();
    erase(connection);
}

void CompanionLineListener::erase(Connection &connection)
{
    connection.socket->disconnect(this);
    connection.socket->deleteLater();
    connections.erase(std::find_if(connections.begin(), connections.end(),
                                   [&connection](const auto &c) { return c.get() == &connection; }));
}
