/*
 * Saves the panel's data when the power-down device signals. The thread opens the device and has
 * it raise SIGIO; the handler reads one byte, and a 0 calls Require(), which sets a flag and wakes
 * the thread through an eventfd. The thread, not the handler, then does the saving. The handler
 * reaches the device and the watcher only through the two atomics below.
 */
#include "PowerDown.h"

#include "CtrlAddr.h"
#include "DataSave.h"
#include "PublicFnc.h"
#include "Utility.h"

#include <QFile>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace {
std::atomic<int> g_fd{-1};
std::atomic<PowerDown*> g_PowerDown{nullptr};

void InstallHandler(void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(SIGIO, &action, nullptr);
}

void WriteDevice(char c)
{
    const int fd = g_fd.load();
    if (fd >= 0) {
        const ssize_t written = ::write(fd, &c, 1);
        Q_UNUSED(written) // the driver's answer is not checked
    }
}
} // namespace

void g_PowerDownEventHandler(int)
{
    InstallHandler(SIG_IGN);
    // The handler can interrupt code that is about to check errno, so it is put back at the end.
    const int savedErrno = errno;
    ::usleep(10000);
    unsigned char byte = 0xFF;
    const int fd = g_fd.load();
    if (fd >= 0 && ::read(fd, &byte, 1) == 1 && byte == 0) {
        if (PowerDown* watcher = g_PowerDown.load())
            watcher->Require();
    }
    errno = savedErrno;
    InstallHandler(g_PowerDownEventHandler);
}

PowerDown::PowerDown()
    : m_Wake(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
{
}

PowerDown::~PowerDown()
{
    PowerDown* self = this;
    // Clears the pointer only if it still names this object; another watcher stays registered.
    g_PowerDown.compare_exchange_strong(self, nullptr);
    if (m_Wake >= 0)
        ::close(m_Wake);
}

bool PowerDown::Require()
{
    bool expected = false;
    // Only the change from false to true counts: until run() clears the flag after its save and
    // two-second wait, further requests return false.
    if (!m_Request.compare_exchange_strong(expected, true))
        return false;
    Wake();
    return true;
}

void PowerDown::Stop()
{
    // Set before the wake, so that the woken loop finds it.
    requestInterruption();
    Wake();
}

void PowerDown::Wake()
{
    if (m_Wake < 0)
        return;
    const quint64 one = 1;
    const ssize_t written = ::write(m_Wake, &one, sizeof one);
    Q_UNUSED(written) // a full counter already wakes the thread
}

void PowerDown::WaitForRequest()
{
    if (m_Wake < 0) {
        msleep(100);
        return;
    }
    pollfd wake = {m_Wake, POLLIN, 0};
    if (::poll(&wake, 1, 1000) > 0) {
        // Reading resets the counter to 0, so several wakes count as one; left unread, it would
        // make every later poll return at once.
        quint64 count = 0;
        const ssize_t read = ::read(m_Wake, &count, sizeof count);
        Q_UNUSED(read)
    }
}

void PowerDown::Save()
{
    g_DataSave.SaveData();
    g_DataSave.SaveParam();
    g_PublicFnc.SaveSysRunTime(true);
    g_CtrlAddr.SaveCtrl();
}

void PowerDown::run()
{
    const QByteArray device = QFile::encodeName(Utility::DevicePath(QStringLiteral("/dev/pdt_drv")));
    const int fd = ::open(device.constData(), O_RDWR | O_NONBLOCK);
    if (fd >= 0) {
        g_fd.store(fd);
        // Must precede O_ASYNC, or an early SIGIO would end the process.
        InstallHandler(g_PowerDownEventHandler);
        ::fcntl(fd, F_SETOWN, ::getpid());
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_ASYNC);
    }
    g_PowerDown.store(this);

    while (!isInterruptionRequested()) {
        if (m_Request.load()) {
            Save();
            WriteDevice('0');
            msleep(2000);
            WriteDevice('1');
            ++m_Saves;
            m_Request.store(false);
        }
        WaitForRequest();
    }

    g_PowerDown.store(nullptr);
    if (fd >= 0) {
        // SIGIO's default action ends the process: it stays ignored.
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_ASYNC);
        InstallHandler(SIG_IGN);
        g_fd.store(-1);
        ::close(fd);
    }
}
