#pragma once
// Notes when bytes arrive on a serial device while its driver is away from
// the line. A driver's thread that a busy panel holds up finds an answer
// waiting when it comes back, and the kernel does not tell when the answer
// came: counted from its request to the moment the driver found it, a
// late answer would make its device look as late as the hold, and every
// later request of that device would wait that long for answers it owes.
// A thread of its own waits for the device to become readable and stamps
// the moment; it is stamped once after each Rearm, which the driver calls
// once it has taken what was waiting. A watch held up itself stamps later
// than the bytes came, never earlier.
#include <QtGlobal>
#include <condition_variable>
#include <mutex>
#include <thread>

class ArrivalWatch
{
public:
    ArrivalWatch() = default;
    ~ArrivalWatch();   // stops the watch
    ArrivalWatch(const ArrivalWatch&) = delete;
    ArrivalWatch& operator=(const ArrivalWatch&) = delete;

    // The input of fd has been taken: the next byte to arrive is stamped.
    // Starts the watch on fd (stopping a watch of another descriptor).
    void Rearm(int fd);
    // When the first byte after the last Rearm arrived (Transport::NowNs),
    // -1 when none has been seen yet.
    qint64 ArrivedNs() const;
    // Ends the watch before its descriptor is closed.
    void Stop();
    // A watch runs (Rearm has started it).
    bool Running() const { return m_Thread.joinable(); }

private:
    void Run();

    mutable std::mutex m_Mutex;
    std::condition_variable m_Armed;
    std::thread m_Thread;
    int m_Fd = -1;
    int m_WakeFd = -1;     // an eventfd that ends the thread's wait on a stop
    bool m_Watching = false;   // a Rearm since the last stamp
    bool m_Stop = false;
    quint64 m_Arms = 0;        // Rearm calls, so that a stamp is of bytes after the last
    qint64 m_ArrivedNs = -1;
};
