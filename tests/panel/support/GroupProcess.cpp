#include "GroupProcess.h"

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

GroupProcess::GroupProcess()
{
    // the group has the child's number, and keeps it while one of its
    // processes lives, the child ended or not: that number goes to no other
    // process meanwhile
    connect(this, &QProcess::started, this, [this] { m_Group = processId(); });
}

GroupProcess::~GroupProcess()
{
    EndGroup();
}

void GroupProcess::setupChildProcess()
{
    ::setpgid(0, 0);
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
}

void GroupProcess::EndGroup(int termMs)
{
    if (state() != QProcess::NotRunning) {
        const pid_t child = pid_t(processId());
        ::kill(child, SIGTERM);
        ::kill(child, SIGCONT);
        if (!waitForFinished(termMs)) {
            kill();
            waitForFinished(5000);
        }
    }
    if (m_Group > 0)
        ::kill(-pid_t(m_Group), SIGKILL);
    m_Group = 0;
}
