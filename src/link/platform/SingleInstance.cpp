#include "link/platform/SingleInstance.h"

#include "wire/link/LinkError.h"

#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <cstring>
#include <map>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
constexpr int KnockTimeoutMs = 2000;
// A knock is one short line: a window title.
constexpr int LongestKnock = 1024;
// More knocks than this at once are turned away.
constexpr int KnocksAtOnce = 8;

// The user's own runtime folder: the lock and the knock's socket are private
// to the user, and a new login session starts without them.
QString instanceFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return folder.isEmpty() ? QDir::tempPath() : folder;
}

// The socket's address; false when the path does not fit one.
bool socketAddress(const QString &path, sockaddr_un &address)
{
    const QByteArray name = QFile::encodeName(path);
    address = {};
    address.sun_family = AF_UNIX;
    if (name.size() >= qsizetype(sizeof(address.sun_path)))
        return false;
    memcpy(address.sun_path, name.constData(), size_t(name.size()));
    return true;
}
} // namespace

struct LocalSingleInstance::State {
    struct Knock {
        std::unique_ptr<QSocketNotifier> readable;
        QByteArray received;
    };

    QString socketPath;
    int lockFd = -1;
    int listenFd = -1;
    std::unique_ptr<QSocketNotifier> knocking;
    std::map<int, Knock> knocks;
    std::function<void(const QString &)> handler;

    void listen();
    void takeKnocks();
    void read(int fd);
    void end(int fd)
    {
        knocks.erase(fd); // the notifier goes before its socket
        ::close(fd);
    }
};

void LocalSingleInstance::State::listen()
{
    sockaddr_un address;
    if (!socketAddress(socketPath, address))
        return;
    listenFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (listenFd == -1)
        return;
    // a socket left by an instance that ended without closing it
    ::unlink(address.sun_path);
    if (::bind(listenFd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
        || ::listen(listenFd, KnocksAtOnce) != 0) {
        ::close(listenFd);
        listenFd = -1;
        return;
    }
    knocking = std::make_unique<QSocketNotifier>(listenFd, QSocketNotifier::Read);
    QObject::connect(knocking.get(), &QSocketNotifier::activated, [this] { takeKnocks(); });
}

void LocalSingleInstance::State::takeKnocks()
{
    for (;;) {
        const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd == -1)
            return;
        if (int(knocks.size()) >= KnocksAtOnce) {
            ::close(fd);
            continue;
        }
        Knock &knock = knocks[fd];
        knock.readable = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        QObject::connect(knock.readable.get(), &QSocketNotifier::activated, [this, fd] { read(fd); });
    }
}

void LocalSingleInstance::State::read(int fd)
{
    Knock &knock = knocks[fd];
    char buffer[256];
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EAGAIN)
        return;
    if (got > 0)
        knock.received.append(buffer, got);
    const qsizetype lineEnd = knock.received.indexOf('\n');
    if (lineEnd == -1 && got > 0 && knock.received.size() <= LongestKnock)
        return; // more to come
    const QString title = lineEnd == -1 ? QString() : QString::fromUtf8(knock.received.left(lineEnd)).trimmed();
    end(fd); // the knocker waits for this
    if (!title.isEmpty() && handler)
        handler(title);
}

LocalSingleInstance::LocalSingleInstance() : state(std::make_unique<State>()) {}

LocalSingleInstance::~LocalSingleInstance()
{
    while (!state->knocks.empty())
        state->end(state->knocks.begin()->first);
    if (state->listenFd != -1) {
        state->knocking.reset();
        ::close(state->listenFd);
        ::unlink(QFile::encodeName(state->socketPath).constData());
    }
    if (state->lockFd != -1)
        ::close(state->lockFd);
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
    state->listen();
    return true;
}

void LocalSingleInstance::onKnock(std::function<void(const QString &)> handler)
{
    state->handler = std::move(handler);
}

void LocalSingleInstance::knock(const QString &title)
{
    sockaddr_un address;
    if (!socketAddress(state->socketPath, address))
        return;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd == -1)
        return;
    const QByteArray line = title.toUtf8() + '\n';
    if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
        && ::write(fd, line.constData(), size_t(line.size())) == line.size()) {
        // until the first instance has read it and hung up
        pollfd hangUp{fd, POLLIN, 0};
        char ignored;
        while (::poll(&hangUp, 1, KnockTimeoutMs) > 0 && ::read(fd, &ignored, 1) > 0) {
        }
    }
    ::close(fd);
}
