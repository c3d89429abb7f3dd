#include "GroupProcess.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

GroupProcess::GroupProcess()
{
    // A group's number is free for any process once the group is empty:
    // on a busy machine it comes round within minutes, often to a job that
    // leads a group of its own (ninja runs every job so), and a SIGKILL to
    // the stale number would end a stranger's job. The child leaves an
    // anchor in its group that only EndGroup ends, so the number stays
    // this group's until then.
    connect(this, &QProcess::stateChanged, this, [this](QProcess::ProcessState state) {
        if (state != QProcess::Starting)
            return;
        CloseHold();
        if (::pipe2(m_Hold, O_CLOEXEC) != 0)
            m_Hold[0] = m_Hold[1] = -1;
    });
    connect(this, &QProcess::started, this, [this] {
        m_Group = processId();
        ::close(m_Hold[0]);
        m_Hold[0] = -1;
    });
}

GroupProcess::~GroupProcess()
{
    EndGroup();
}

void GroupProcess::setupChildProcess()
{
    ::setpgid(0, 0);
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (m_Hold[0] < 0 || ::fork() != 0)
        return;
    // The anchor: it keeps nothing of the test's open (a socket or pipe
    // held here would never report its end to its peer) and waits for the
    // write end to close; the fork did not keep the parent-death signal.
    ::signal(SIGTERM, SIG_DFL);
    ::dup2(m_Hold[0], 0);
    if (::close_range(1, ~0U, 0) != 0) {
        for (int fd = 1; fd < 65536; ++fd)
            ::close(fd);
    }
    char byte = 0;
    for (;;) {
        const ssize_t n = ::read(0, &byte, 1);
        if (n == 0 || (n < 0 && errno != EINTR))
            break;
    }
    ::_exit(0);
}

void GroupProcess::CloseHold()
{
    for (int& fd : m_Hold) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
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
    // the anchor still stands in the group: the number is this group's
    if (m_Group > 0)
        ::kill(-pid_t(m_Group), SIGKILL);
    m_Group = 0;
    CloseHold();
}
