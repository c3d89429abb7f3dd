#include "ScriptedTcpLink.h"

#include <cerrno>
#include <limits>

void ScriptedTcpLink::Connect()
{
    // no descriptor of the system's: every call on it goes to the script
    TakeConnection(std::numeric_limits<int>::max());
}

ssize_t ScriptedTcpLink::RecvInput(char* into, size_t room, int waitMs)
{
    if (waitMs > 0 && m_Line.WaitInput(qint64(waitMs) * 1000) == 0) {
        errno = EAGAIN;
        return -1;
    }
    const ssize_t n = m_Line.Read(into, room);
    if (n == 0)
        errno = EAGAIN;
    return n > 0 ? n : -1;
}
