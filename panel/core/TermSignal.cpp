#include "TermSignal.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <atomic>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace TermSignalPipe {

int s_Fds[2] = {-1, -1};
std::atomic_bool s_Received {false};

void Handler(int)
{
    s_Received = true;
    const char byte = 1;
    // nothing else may be done in a signal handler
    [[maybe_unused]] const ssize_t written = ::write(s_Fds[0], &byte, 1);
}

} // namespace TermSignalPipe

TermSignal::TermSignal(QObject* parent)
    : QObject(parent)
{
    using namespace TermSignalPipe;
    // Programs this one starts (the receiver's runtime, the runtime's shell
    // commands) are given none of the pair.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, s_Fds) != 0)
        return;
    m_Notifier = new QSocketNotifier(s_Fds[1], QSocketNotifier::Read, this);
    connect(m_Notifier, &QSocketNotifier::activated, this, &TermSignal::slotSignal);
    struct sigaction action = {};
    action.sa_handler = &Handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
}

TermSignal::~TermSignal()
{
    using namespace TermSignalPipe;
    signal(SIGTERM, SIG_DFL);
    delete m_Notifier;
    for (int& fd : s_Fds) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}

bool TermSignal::Received()
{
    return TermSignalPipe::s_Received;
}

void TermSignal::slotSignal()
{
    char byte = 0;
    [[maybe_unused]] const ssize_t read = ::read(TermSignalPipe::s_Fds[1], &byte, 1);
    QCoreApplication::quit();
}
