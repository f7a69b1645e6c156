#include "platform/SingleInstance.h"

#include "link/LinkError.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
constexpr int KnockTimeoutMs = 2000;

// The user's own runtime folder: the lock and the knock's socket are private
// to the user, and a new login session starts without them.
QString instanceFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return folder.isEmpty() ? QDir::tempPath() : folder;
}
} // namespace

struct LocalSingleInstance::State {
    QString socketPath;
    int lockFd = -1;
    QLocalServer server;
    std::function<void(const QString &)> handler;
};

LocalSingleInstance::LocalSingleInstance() : state(std::make_unique<State>())
{
    QObject::connect(&state->server, &QLocalServer::newConnection, [this] {
        while (QLocalSocket *socket = state->server.nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
                if (!socket->canReadLine())
                    return;
                const QString title = QString::fromUtf8(socket->readLine()).trimmed();
                if (state->handler)
                    state->handler(title);
                socket->disconnectFromServer();
            });
        }
    });
}

LocalSingleInstance::~LocalSingleInstance()
{
    if (state->lockFd != -1) {
        state->server.close();
        ::close(state->lockFd);
    }
}

bool LocalSingleInstance::acquire(const QString &name)
{
    const QString folder = instanceFolder();
    state->socketPath = QDir(folder).filePath(name);
    // The kernel holds the lock for as long as the controller lives, and lets
    // it go however the controller ends: a crash leaves nothing stale behind.
    const QByteArray lockPath = QFile::encodeName(state->socketPath + QStringLiteral(".lock"));
    const int fd = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd == -1)
        throw LinkError(QStringLiteral("Cannot create the lock %1 in %2").arg(name, folder));
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        ::close(fd);
        if (held)
            return false;
        throw LinkError(QStringLiteral("Cannot create the lock %1 in %2").arg(name, folder));
    }
    state->lockFd = fd;
    // a socket left by an instance that ended without closing it
    QLocalServer::removeServer(state->socketPath);
    state->server.listen(state->socketPath);
    return true;
}

void LocalSingleInstance::onKnock(std::function<void(const QString &)> handler)
{
    state->handler = std::move(handler);
}

void LocalSingleInstance::knock(const QString &title)
{
    QLocalSocket socket;
    socket.connectToServer(state->socketPath);
    if (!socket.waitForConnected(KnockTimeoutMs))
        return;
    socket.write(title.toUtf8() + '\n');
    socket.waitForBytesWritten(KnockTimeoutMs);
    socket.waitForDisconnected(KnockTimeoutMs);
}
