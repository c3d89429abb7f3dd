#include "SingleRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSysInfo>

#include <cerrno>
#include <signal.h>

SingleRun::SingleRun(const QString& databaseFolder, int waitMs)
    : m_Lock(databaseFolder + QStringLiteral("/QNPanel.lock"))
{
    QDir().mkpath(databaseFolder);
    // A running panel holds its claim for days: only a claim whose process
    // has gone counts as left behind, never one that is merely old.
    m_Lock.setStaleLockTime(0);
    m_Claimed = m_Lock.tryLock(waitMs);
    // A panel starts its programs in the same order at every power-on, so
    // the runtime often gets the process number it had before a power cut:
    // the claim it left then names a process that runs (this one) under the
    // right name. Nothing else in this process claims the folder first, so
    // such a claim is left behind; the lock's own file lock still keeps one
    // that is really held.
    // A claim that names no process at all was cut off while it was being
    // made: the lock file stands from before its first write (a kill or a
    // power cut in between), or its blocks never reached the storage. Qt
    // never takes such a file for stale, and every later start would end.
    // A claim whose process has gone Qt does take for stale, but before it
    // removes one it writes a lock file of its own beside it, which a full
    // disk refuses: the panel whose databases filled its flash would never
    // run again after a power cut. The removal itself checks that nobody
    // holds the claim's file lock.
    if (!m_Claimed && (LeftByThisProcessNumber() || NamesNoProcess() || NamesAProcessThatHasGone())
        && m_Lock.removeStaleLockFile())
        m_Claimed = m_Lock.tryLock(0);
    NoteHolder();
}

bool SingleRun::TakeOver(int waitMs, int signal)
{
    if (!m_HeldElsewhere || m_Holder <= 0 || ::kill(pid_t(m_Holder), signal) != 0)
        return false;
    m_Claimed = m_Lock.tryLock(waitMs);
    NoteHolder();
    return m_Claimed;
}

void SingleRun::NoteHolder()
{
    // Only a lock file that stands and is held says that a runtime runs;
    // one that could not be made or written says nothing of the kind.
    m_HeldElsewhere = !m_Claimed && m_Lock.error() == QLockFile::LockFailedError;
    m_Holder = 0;
    if (m_HeldElsewhere) {
        QString host, program;
        if (!m_Lock.getLockInfo(&m_Holder, &host, &program))
            m_Holder = 0;
    }
}

bool SingleRun::NamesNoProcess() const
{
    qint64 pid = 0;
    QString host, program;
    return m_Lock.error() == QLockFile::LockFailedError && !m_Lock.getLockInfo(&pid, &host, &program);
}

bool SingleRun::NamesAProcessThatHasGone() const
{
    qint64 pid = 0;
    QString host, program;
    if (m_Lock.error() != QLockFile::LockFailedError || !m_Lock.getLockInfo(&pid, &host, &program) || pid <= 0)
        return false;
    // a process number tells nothing of another machine's processes
    if (!host.isEmpty() && host != QSysInfo::machineHostName())
        return false;
    if (::kill(pid_t(pid), 0) != 0)
        return errno == ESRCH;
    // the number runs another program now, as Qt judges it
    const QString running = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
    return !running.isEmpty() && QFileInfo(running).fileName() != program;
}

bool SingleRun::LeftByThisProcessNumber() const
{
    qint64 pid = 0;
    QString host, program;
    return m_Lock.getLockInfo(&pid, &host, &program) && pid == QCoreApplication::applicationPid();
}
