#include "PowerDown.h"

#include "CtrlAddr.h"
#include "DataSave.h"
#include "PublicFnc.h"
#include "Utility.h"

#include <QFile>
#include <csignal>
#include <fcntl.h>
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

PowerDown::PowerDown() = default;

PowerDown::~PowerDown()
{
    PowerDown* self = this;
    g_PowerDown.compare_exchange_strong(self, nullptr);
}

bool PowerDown::Require()
{
    bool expected = false;
    return m_Request.compare_exchange_strong(expected, true);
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
        msleep(100);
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
