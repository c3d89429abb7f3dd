#include "SilentDevice.h"

#include <arpa/inet.h>
#include <chrono>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

qint64 NowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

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
    std::lock_guard<std::mutex> locked(m_Lock);
    return m_Heard;
}

void SilentDevice::Stop()
{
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
    // what each connection has begun to send, and when its last byte came
    struct Connection
    {
        int fd;
        Heard current;
        qint64 lastMs = 0;
    };
    std::vector<Connection> connections;
    if (m_Terminal >= 0)
        connections.push_back({m_Terminal, {}, 0});
    while (!m_Stop) {
        std::vector<pollfd> watched;
        for (const Connection& c : connections)
            watched.push_back({c.fd, POLLIN, 0});
        if (m_Server >= 0)
            watched.push_back({m_Server, POLLIN, 0});
        ::poll(watched.data(), nfds_t(watched.size()), 10);
        const qint64 now = NowMs();
        const size_t polled = connections.size();
        if (m_Server >= 0 && (watched.back().revents & POLLIN)) {
            const int taken = ::accept4(m_Server, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (taken >= 0)
                connections.push_back({taken, {}, 0});
        }
        std::vector<Connection> kept;
        for (size_t i = 0; i < connections.size(); ++i) {
            Connection& c = connections[i];
            char chunk[512];
            ssize_t n = -1;
            if (i < polled && (watched[i].revents & (POLLIN | POLLHUP | POLLERR)))
                n = ::read(c.fd, chunk, sizeof chunk);
            if (n > 0) {
                if (c.current.frame.isEmpty())
                    c.current.ms = now;
                c.current.frame.append(chunk, int(n));
                c.lastMs = now;
            }
            if (!c.current.frame.isEmpty() && (n == 0 || now - c.lastMs > SilenceMs)) {
                std::lock_guard<std::mutex> locked(m_Lock);
                m_Heard << c.current;
                c.current = Heard();
            }
            // a TCP peer that closed is gone; a terminal stays
            if (n == 0 && c.fd != m_Terminal)
                ::close(c.fd);
            else
                kept.push_back(c);
        }
        connections.swap(kept);
    }
    for (const Connection& c : connections) {
        if (c.fd != m_Terminal)
            ::close(c.fd);
    }
}
