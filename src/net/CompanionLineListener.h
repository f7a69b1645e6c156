#pragma once
#include "link/Network.h"

#include <QObject>
#include <QTcpServer>
#include <functional>
#include <memory>
#include <vector>

class QTcpSocket;

// The cloud companion's TCP server on QTcpServer: each line, cut and decoded
// by cutCompanionLine, is handed to the line handler from the event loop, one
// at a time and in the order of its connection, a few in each turn of the
// loop. A connection holds at most one whole line, whatever the handler does.
class CompanionLineListener : public QObject, public CompanionListener {
    Q_OBJECT
public:
    // the most lines handed on in one turn of the event loop
    static constexpr int LinesPerTurn = 32;

    CompanionLineListener(int lineLimit, int connectionLimit, std::function<void(const QString &line)> lineHandler);
    ~CompanionLineListener() override;
    bool listen(quint16 port) override;
    bool isListening() const override { return server.isListening(); }
    QString listeningAddress() const override { return server.serverAddress().toString(); }

private:
    struct Connection;
    void accept();
    Connection *find(quint64 id) const;
    Connection *leastUseful() const;
    // Hands on the whole lines its connection holds.
    void serve(quint64 id);
    // the most bytes a connection holds, in its socket and in its record
    qint64 held() const;
    static QByteArray unhandled(const Connection &connection);
    void drop(Connection &connection);
    void erase(Connection &connection);

    const int lineLimit;
    const int connectionLimit;
    std::function<void(const QString &)> handler;
    QTcpServer server;
    std::vector<std::unique_ptr<Connection>> connections;
    quint64 clock = 0; // counts events, to name connections and tell which one was idle longest
};
