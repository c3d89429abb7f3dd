#pragma once
// A device that hears every request and never answers: on a terminal (the
// far end of a serial line) or as a TCP server on 127.0.0.1 at a free port,
// served by a thread of its own. The bytes of each connection are cut into
// requests by their length (FrameLength), each kept with the time its first
// byte was taken up, on the steady clock, so that the test can tell how its
// sender spaced its tries. A machine that keeps the thread from its core
// stamps a request late: MaxUnwatchedMs tells by how much at the most.
#include <QByteArray>
#include <QList>
#include <QString>
#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

class SilentDevice
{
public:
    // The length of the request at the start of bytes, 0 while that is
    // not known yet.
    using FrameLength = std::function<int(const QByteArray& bytes)>;
    // A read or single write of Modbus RTU (station, function, address,
    // count or value, CRC), and any Modbus TCP request (by its header).
    static int RtuRequestLength(const QByteArray& bytes);
    static int TcpRequestLength(const QByteArray& bytes);

    struct Heard
    {
        QByteArray frame;
        qint64 ms = 0;
    };

    explicit SilentDevice(FrameLength length);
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
    // The longest the thread left its connections unwatched so far: how
    // much later than it came a request may have been stamped.
    qint64 MaxUnwatchedMs() const { return m_MaxUnwatchedMs.load(); }
    // Ends the thread and closes the terminal, the connections and the
    // server. Later calls do nothing.
    void Stop();

private:
    void Start();
    void Run();

    const FrameLength m_Length;
    int m_Terminal = -1;
    int m_Server = -1;
    quint16 m_Port = 0;
    std::atomic_bool m_Stop{false};
    std::atomic<qint64> m_MaxUnwatchedMs{0};
    std::thread m_Thread;
    mutable std::mutex m_Lock;
    QList<Heard> m_Heard;
};
