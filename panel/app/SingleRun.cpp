#include "SingleRun.h"

#include <QDir>

SingleRun::SingleRun(const QString& databaseFolder, int waitMs)
    : m_Lock(databaseFolder + QStringLiteral("/QNPanel.lock"))
{
    QDir().mkpath(databaseFolder);
    // A running panel holds its claim for days: only a claim whose process
    // has gone counts as left behind, never one that is merely old.
    m_Lock.setStaleLockTime(0);
    m_Claimed = m_Lock.tryLock(waitMs);
    if (!m_Claimed) {
        QString host, program;
        if (!m_Lock.getLockInfo(&m_Holder, &host, &program))
            m_Holder = 0;
    }
}
