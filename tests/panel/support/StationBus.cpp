#include "StationBus.h"

#include "DeviceTime.h"

#include <QElapsedTimer>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace StationBusTerminal {

void MakeRaw(int fd)
{
    termios tio {};
    ::tcgetattr(fd, &tio);
    ::cfmakeraw(&tio);
    ::tcsetattr(fd, TCSANOW, &tio);
}

// Writes all of bytes to the non-blocking fd, waiting for room as needed;
// a terminal that takes nothing for a second loses the rest.
void WriteAll(int fd, const char* bytes, ssize_t count)
{
    while (count > 0) {
        const ssize_t n = ::write(fd, bytes, size_t(count));
        if (n > 0) {
            bytes += n;
            count -= n;
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            return;
        pollfd p { fd, POLLOUT, 0 };
        if (::poll(&p, 1, 1000) <= 0)
            return;
    }
}

// How long this thread has waited for a core in all, in nanoseconds (the
// kernel's run-queue wait; 0 where the kernel does not tell it).
qint64 RunQueueWaitNs()
{
    const int fd = ::open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    char text[96] = {};
    const ssize_t n = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    // processor time, run-queue wait, time slices
    long long used = 0;
    long long waited = 0;
    if (n <= 0 || std::sscanf(text, "%lld %lld", &used, &waited) != 2)
        return 0;
    return waited;
}

} // namespace StationBusTerminal

StationBus::StationBus(const QString& lineEnd, int stations)
    : m_LineEnd(lineEnd)
    , m_Stations(stations)
{
}

StationBus::~StationBus()
{
    m_Stop = true;
    if (m_Wake[1] >= 0) {
        const char wake = 0;
        [[maybe_unused]] const ssize_t n = ::write(m_Wake[1], &wake, 1);
    }
    if (m_Thread.joinable())
        m_Thread.join();
    for (int fd : m_Masters + m_Slaves + QVector<int>{ m_Line, m_Wake[0], m_Wake[1] }) {
        if (fd >= 0)
            ::close(fd);
    }
}

bool StationBus::Start()
{
    if (m_Stations <= 0 || ::pipe2(m_Wake, O_NONBLOCK | O_CLOEXEC) != 0)
        return false;
    m_Line = ::open(QFile::encodeName(m_LineEnd).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (m_Line < 0)
        return false;
    StationBusTerminal::MakeRaw(m_Line);
    for (int i = 0; i < m_Stations; ++i) {
        const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (master < 0)
            return false;
        m_Masters << master;
        const char* name = ::grantpt(master) == 0 && ::unlockpt(master) == 0 ? ::ptsname(master) : nullptr;
        if (!name)
            return false;
        m_Names << QString::fromLocal8Bit(name);
        const int slave = ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (slave < 0)
            return false;
        m_Slaves << slave;
        StationBusTerminal::MakeRaw(slave);
    }
    m_Thread = std::thread([this] { Relay(); });
    // the bus stands for wires, which no busy machine holds up
    TakeDeviceTime(m_Thread.native_handle());
    return true;
}

bool StationBus::CatchUp(int timeoutMs) const
{
    // Passes are counted as they start: the one under way may have started
    // before the call, the next one is over once the one after starts.
    const qint64 until = m_Rounds.load() + 2;
    QElapsedTimer clock;
    clock.start();
    while (m_Rounds.load() < until) {
        if (m_Stop || !m_Thread.joinable() || clock.elapsed() >= timeoutMs)
            return false;
        const char wake = 0;
        [[maybe_unused]] const ssize_t n = ::write(m_Wake[1], &wake, 1);
        ::poll(nullptr, 0, 1);
    }
    return true;
}

void StationBus::Relay()
{
    std::vector<pollfd> fds;
    fds.push_back({ m_Wake[0], POLLIN, 0 });
    fds.push_back({ m_Line, POLLIN, 0 });
    for (int master : m_Masters)
        fds.push_back({ master, POLLIN, 0 });
    char chunk[4096];
    while (!m_Stop) {
        ++m_Rounds;
        const qint64 waitedBefore = StationBusTerminal::RunQueueWaitNs();
        if (::poll(fds.data(), nfds_t(fds.size()), 100) < 0 && errno != EINTR)
            return;
        if (fds[0].revents & POLLIN) {
            // CatchUp's call to go round: taken, so that the next wait waits
            char wake[16];
            while (::read(m_Wake[0], wake, sizeof wake) > 0) {
            }
        }
        if (fds[1].revents & POLLIN) {
            const ssize_t n = ::read(m_Line, chunk, sizeof chunk);
            for (int master : m_Masters)
                StationBusTerminal::WriteAll(master, chunk, n);
        }
        for (size_t i = 2; i < fds.size(); ++i) {
            if (fds[i].revents & POLLIN)
                StationBusTerminal::WriteAll(m_Line, chunk, ::read(fds[i].fd, chunk, sizeof chunk));
        }
        const qint64 heldNs = StationBusTerminal::RunQueueWaitNs() - waitedBefore;
        if (heldNs > m_MaxHeldNs.load())
            m_MaxHeldNs = heldNs;
    }
}
