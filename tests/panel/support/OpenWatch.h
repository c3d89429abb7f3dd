#pragma once
// Sees whether a file is opened, by whatever means and through whatever
// link (inotify's IN_OPEN), from the watch's making on: for the cases whose
// code must not even open a file (one outside the stick, or a FIFO standing
// for a device node, whose open already reaches its device).
#include <QFile>
#include <QString>

#include <climits>
#include <sys/inotify.h>
#include <unistd.h>

class OpenWatch
{
public:
    explicit OpenWatch(const QString& path)
        : m_Fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        m_Set = m_Fd >= 0 && ::inotify_add_watch(m_Fd, QFile::encodeName(path).constData(), IN_OPEN) >= 0;
    }
    ~OpenWatch()
    {
        if (m_Fd >= 0)
            ::close(m_Fd);
    }
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;

    // Whether the watch holds (a case that cannot set it shows nothing).
    bool IsSet() const { return m_Set; }
    // Whether the file was opened since the watch was made.
    bool Opened() const
    {
        char event[sizeof(inotify_event) + NAME_MAX + 1];
        return ::read(m_Fd, event, sizeof event) > 0;
    }

private:
    int m_Fd;
    bool m_Set = false;
};
