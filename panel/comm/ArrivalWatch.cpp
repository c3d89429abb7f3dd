#include "ArrivalWatch.h"

#include "Transport.h"

#include <cerrno>
#include <poll.h>
#include <sys/eventfd.h>
#include <system_error>
#include <unistd.h>

ArrivalWatch::~ArrivalWatch()
{
    Stop();
}

void ArrivalWatch::Rearm(int fd)
{
    if (fd < 0)
        return;
    if (!m_Thread.joinable() || fd != m_Fd) {
        Stop();
        m_Fd = fd;
        m_WakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        try {
            m_Thread = std::thread(&ArrivalWatch::Run, this);
        } catch (const std::system_error&) {
            // No thread to be had: nothing is stamped, and answers are
            // dated when the driver reads them, as without a watch.
            if (m_WakeFd >= 0)
                ::close(m_WakeFd);
            m_WakeFd = -1;
            m_Fd = -1;
            return;
        }
    }
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_ArrivedNs = -1;
    m_Watching = true;
    ++m_Arms;
    m_Armed.notify_one();
}

qint64 ArrivalWatch::ArrivedNs() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_ArrivedNs;
}

void ArrivalWatch::Stop()
{
    if (!m_Thread.joinable())
        return;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Stop = true;
        m_Armed.notify_one();
    }
    if (m_WakeFd >= 0) {
        const quint64 one = 1;
        [[maybe_unused]] const ssize_t n = ::write(m_WakeFd, &one, sizeof one);
    }
    m_Thread.join();
    if (m_WakeFd >= 0)
        ::close(m_WakeFd);
    m_WakeFd = -1;
    m_Fd = -1;
    m_Stop = false;
    m_Watching = false;
    m_ArrivedNs = -1;
}

void ArrivalWatch::Run()
{
    for (;;) {
        quint64 arm = 0;
        {
            std::unique_lock<std::mutex> lock(m_Mutex);
            m_Armed.wait(lock, [this] { return m_Stop || m_Watching; });
            if (m_Stop)
                return;
            arm = m_Arms;
        }
        pollfd fds[2] = { { m_Fd, POLLIN, 0 }, { m_WakeFd, POLLIN, 0 } };
        // Without the eventfd a stop is seen within a slice.
        const int ready = ::poll(fds, 2, m_WakeFd >= 0 ? -1 : Transport::StopSliceMs);
        const qint64 nowNs = Transport::NowNs();
        std::lock_guard<std::mutex> lock(m_Mutex);
        if (m_Stop)
            return;
        // Rearmed meanwhile: what made the device readable may be what
        // the driver has taken since; it is looked at anew.
        if (arm != m_Arms)
            continue;
        if (ready < 0 && errno != EINTR) {
            m_Watching = false;   // nothing to watch until the next Rearm
        } else if (ready > 0 && fds[0].revents != 0) {
            // Readable, hung up or closed: stamped once, then the thread
            // sleeps until the driver has taken what came.
            if (m_Watching)
                m_ArrivedNs = nowNs;
            m_Watching = false;
        }
    }
}
