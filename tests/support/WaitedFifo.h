#pragma once
// A FIFO for a case whose code must refuse it at once. A reader that opens
// it anyway waits for a writer; one comes (and goes at once) after
// releaseMs, so that such a case ends, with an empty read, and fails on its
// own checks instead of hanging. Took() tells how long the refusal took.
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QThread>

#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

class WaitedFifo
{
public:
    explicit WaitedFifo(const QString& path, int releaseMs = 5000)
        : m_Made(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0)
    {
        m_Timer.start();
        const QByteArray name = QFile::encodeName(path);
        m_Release = std::thread([this, name, releaseMs] {
            for (int waited = 0; waited < releaseMs && !m_Done; waited += 20)
                QThread::msleep(20);
            if (m_Done)
                return;
            // not blocking: there is a writer only while a reader waits
            const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        });
    }
    ~WaitedFifo()
    {
        m_Done = true;
        m_Release.join();
    }
    WaitedFifo(const WaitedFifo&) = delete;
    WaitedFifo& operator=(const WaitedFifo&) = delete;

    bool IsMade() const { return m_Made; }
    // Starts the clock of the refusal, just before the code under test runs.
    void Start() { m_Timer.restart(); }
    // Milliseconds since Start(), and no reader is let go from now on.
    qint64 Took()
    {
        m_Done = true;
        return m_Timer.elapsed();
    }

private:
    bool m_Made;
    std::atomic<bool> m_Done{false};
    QElapsedTimer m_Timer;
    std::thread m_Release;
};
