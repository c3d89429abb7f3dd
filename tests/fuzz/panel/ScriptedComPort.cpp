/*
 * Opens a pseudo terminal once per process and puts a link to its slave end at the device name of
 * port type 0.
 */
#include "ScriptedComPort.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdlib>
#include <fcntl.h>

bool ScriptedComPort::PrepareDevice()
{
    static const bool ready = [] {
        const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0)
            return false;
        const QString device = DeviceName(0);
        QDir().mkpath(QFileInfo(device).path());
        // A link left by an earlier run would make QFile::link fail.
        QFile::remove(device);
        // the master stays open: without it the terminal hangs up
        return QFile::link(QString::fromLocal8Bit(::ptsname(master)), device);
    }();
    return ready;
}
