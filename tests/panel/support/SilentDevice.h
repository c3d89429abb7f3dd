#pragma once
// A device that hears every request and never answers: on a terminal (the
// far end of a serial line) or as a TCP server on 127.0.0.1 at a free port,
// served by a thread of its own. A request ends on silence (SilenceMs with
// no byte of its connection); each is kept with the time its first byte
// came, on the steady clock, so that the test can tell how its sender
// spaced its tries.
#include <QByteArray>
#include <QList>
#include <QString>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

class SilentDevice
{
public:
    static constexpr int SilenceMs = 50;
    struct Heard
    {
        QByteArray frame;
        qint64 ms = 0;
    };

    SilentDevice() = default;
    ~SilentDevice();   // Stop
    SilentDevice(const SilentDevice&) = delete;
    SilentDevice& operator=(const SilentDevice&) = delete;

    // Starts hearing on the terminal at path, or on a TCP port; false when
    // it cannot be opened.
    bool OpenTerminal(const QString& path);
    bool ListenTcp();
    quint16 Port() const { return m_Port; }

    // The requests heard so far, in order.
    QList<Heard> HeardSoFar() const;
    // Ends the thread and closes the terminal, the connections and the
    // server. Later calls do nothing.
    void Stop();

private:
    void Start();
    void Run();

    int m_Terminal = -1;
    int m_Server = -1;
    quint16 m_Port = 0;
    std::atomic_bool m_Stop{false};
    std::thread m_Thread;
    mutable std::mutex m_Lock;
    QList<Heard> m_Heard;
};
