#include "ui/platform/SessionShutdown.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

// How long the main thread may take over the stops before the process ends
// regardless.
constexpr unsigned LastChanceSeconds = 1;

// A signal handler may not call Qt: it writes a byte to this pipe, whose
// read end wakes the main thread's event loop.
int wakePipe[2] = {-1, -1};
volatile std::sig_atomic_t ending = 0;

extern "C" void endAtOnce(int)
{
    _exit(0);
}

extern "C" void sessionEnds(int)
{
    if (ending)
        _exit(0); // a second SIGTERM does not wait for the first
    ending = 1;
    alarm(LastChanceSeconds);
    const int savedErrno = errno;
    const char wake = 1;
    if (write(wakePipe[1], &wake, 1) < 0) {
        // the pipe is full of earlier wakes: the main thread is on its way
    }
    errno = savedErrno;
}

void endAfter(const std::function<void()> &beforeEnd)
{
    ending = 1;
    alarm(LastChanceSeconds);
    try {
        beforeEnd();
    } catch (...) {
    }
    _exit(0);
}

void installHandler(int signal, void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

} // namespace

void endProcessWhenSessionEnds(std::function<void()> beforeEnd)
{
    if (pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) == 0) {
        auto *wake = new QSocketNotifier(wakePipe[0], QSocketNotifier::Read, qGuiApp);
        QObject::connect(wake, &QSocketNotifier::activated, qGuiApp, [beforeEnd] { endAfter(beforeEnd); });
        installHandler(SIGALRM, endAtOnce);
        installHandler(SIGTERM, sessionEnds);
    } else {
        installHandler(SIGTERM, endAtOnce); // without the pipe the stops cannot be asked for
    }
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, qGuiApp,
                     [beforeEnd](QSessionManager &) { endAfter(beforeEnd); });
}
