/*
 * Listens on a terminal or a loopback TCP server and records whole requests without writing
 * anything back. OpenTerminal or ListenTcp opens its descriptor first and then starts the thread,
 * which polls, reads and cuts the bytes into frames by the given length function. The finished
 * frames are shared with the caller under a mutex, the stop flag and the longest unwatched time as
 * atomics. Stop joins the thread before it closes the descriptors the thread uses.
 */
#include "SilentDevice.h"

#include <arpa/inet.h>
#include <chrono>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

qint64 NowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

int SilentDevice::RtuRequestLength(const QByteArray& bytes)
{
    // Any eight bytes make a request, whatever the function code, so requests of another length
    // would be cut wrongly.
    return bytes.size() >= 8 ? 8 : 0;
}

int SilentDevice::TcpRequestLength(const QByteArray& bytes)
{
    // Bytes 4 and 5 hold, high byte first, the count of bytes that follow the first six: 00 06
    // gives 6 + 6 = 12.
    return bytes.size() >= 6 ? 6 + (quint8(bytes.at(4)) << 8 | quint8(bytes.at(5))) : 0;
}

SilentDevice::SilentDevice(FrameLength length)
    : m_Length(std::move(length))
{
}

SilentDevice::~SilentDevice()
{
    Stop();
}

bool SilentDevice::OpenTerminal(const QString& path)
{
    m_Terminal = ::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (m_Terminal < 0)
        return false;
    Start();
    return true;
}

bool SilentDevice::ListenTcp()
{
    m_Server = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_Server < 0)
        return false;
    // the port is taken again by a real device once this one stops
    const int on = 1;
    ::setsockopt(m_Server, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 in the zeroed address lets the system choose a free one; getsockname then tells which
    // it was.
    socklen_t length = sizeof address;
    if (::bind(m_Server, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || ::listen(m_Server, 4) != 0
        || ::getsockname(m_Server, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(m_Server);
        m_Server = -1;
        return false;
    }
    m_Port = ntohs(address.sin_port);
    Start();
    return true;
}

QList<SilentDevice::Heard> SilentDevice::HeardSoFar() const
{
    // Returns a copy, so the caller can go through it while the thread keeps adding.
    std::lock_guard<std::mutex> locked(m_Lock);
    return m_Heard;
}

void SilentDevice::Stop()
{
    // The thread sees the flag after its current poll, which waits 10 ms at the most.
    m_Stop = true;
    if (m_Thread.joinable())
        m_Thread.join();
    for (int* fd : {&m_Terminal, &m_Server}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

void SilentDevice::Start()
{
    m_Thread = std::thread([this] { Run(); });
}

void SilentDevice::Run()
{
    // what each connection has sent of a request not yet whole
    struct Connection
    {
        int fd;
        Heard current;
    };
    std::vector<Connection> connections;
    if (m_Terminal >= 0)
        connections.push_back({m_Terminal, {}});
    qint64 lookedMs = NowMs();
    while (!m_Stop) {
        std::vector<pollfd> watched;
        for (const Connection& c : connections)
            watched.push_back({c.fd, POLLIN, 0});
        if (m_Server >= 0)
            watched.push_back({m_Server, POLLIN, 0});
        ::poll(watched.data(), nfds_t(watched.size()), 10);
        // The span since the last look includes the poll's own wait, so even an idle machine shows
        // about 10 ms.
        const qint64 now = NowMs();
        // a byte that came since the last look is stamped now
        if (now - lookedMs > m_MaxUnwatchedMs.load())
            m_MaxUnwatchedMs = now - lookedMs;
        lookedMs = now;
        // A connection accepted in this round has no entry in watched; the count taken here keeps
        // the loop from reading past the entries, and its bytes wait for the next round.
        const size_t polled = connections.size();
        if (m_Server >= 0 && (watched.back().revents & POLLIN)) {
            const int taken = ::accept4(m_Server, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (taken >= 0)
                connections.push_back({taken, {}});
        }
        std::vector<Connection> kept;
        for (size_t i = 0; i < connections.size(); ++i) {
            Connection& c = connections[i];
            char chunk[512];
            ssize_t n = -1;
            if (i < polled && (watched[i].revents & (POLLIN | POLLHUP | POLLERR)))
                n = ::read(c.fd, chunk, sizeof chunk);
            // Going byte by byte splits requests that arrive in one chunk: 16 bytes of RTU give
            // two frames with the same time. An unfinished one stays in current for the next read.
            for (ssize_t at = 0; at < n; ++at) {
                if (c.current.frame.isEmpty())
                    c.current.ms = now;
                c.current.frame.append(chunk[at]);
                const int length = m_Length(c.current.frame);
                if (length > 0 && c.current.frame.size() >= length) {
                    std::lock_guard<std::mutex> locked(m_Lock);
                    m_Heard << c.current;
                    c.current = Heard();
                }
            }
            // a TCP peer that closed is gone; a terminal stays
            if (n == 0 && c.fd != m_Terminal)
                ::close(c.fd);
            else
                kept.push_back(c);
        }
        connections.swap(kept);
    }
    // Accepted connections are known only here, so the thread closes them; the terminal is left to
    // Stop.
    for (const Connection& c : connections) {
        if (c.fd != m_Terminal)
            ::close(c.fd);
    }
}
