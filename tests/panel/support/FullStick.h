#pragma once
// A stick that fills up: while a FullStick lives, no file the process
// writes may grow past `bytes`. It is the process's file-size limit with
// SIGXFSZ ignored, so that a write crossing the limit writes up to it and
// returns short and the next one fails, as writes to a full stick do. Only
// the code under test should write files meanwhile.
#include <csignal>
#include <sys/resource.h>

class FullStick
{
public:
    explicit FullStick(rlim_t bytes)
    {
        m_Handler = std::signal(SIGXFSZ, SIG_IGN);
        m_Set = ::getrlimit(RLIMIT_FSIZE, &m_Limit) == 0;
        rlimit limit = m_Limit;
        limit.rlim_cur = bytes;
        m_Set = m_Set && ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FullStick()
    {
        if (m_Set)
            ::setrlimit(RLIMIT_FSIZE, &m_Limit);
        std::signal(SIGXFSZ, m_Handler);
    }
    FullStick(const FullStick&) = delete;
    FullStick& operator=(const FullStick&) = delete;

    // Whether the limit holds (a test that cannot set it cannot show anything).
    bool IsSet() const { return m_Set; }

private:
    rlimit m_Limit{};
    void (*m_Handler)(int) = SIG_DFL;
    bool m_Set = false;
};
