#pragma once
// The power-fail watcher. The panel's power-fail driver raises SIGIO for
// the process when the supply is about to fail; a one-byte read then gives
// 0. The watcher thread then stores everything that must survive (the
// retained words, the parameter blob, the run-time counters and the control
// bits), writes "0" to the driver, waits 2000 ms and writes "1".
//
// The signal handler only reads the device and sets the save request; the
// saving runs in the thread. The device is Utility::DevicePath of
// "/dev/pdt_drv"; without it the thread runs but never saves.
#include <QThread>
#include <atomic>

class PowerDown : public QThread
{
public:
    PowerDown();
    ~PowerDown() override;

    // Sets the save request (safe in a signal handler); false when it was
    // set already.
    bool Require();
    // Asks the thread to end and wakes it; wait() then returns at once.
    void Stop();

    // Number of completed saves.
    int SaveCount() const { return m_Saves.load(); }

protected:
    // Runs until an interruption is requested (the panel never asks).
    void run() override;

private:
    static void Save();

    // Wakes the waiting thread (safe in a signal handler).
    void Wake();
    // Waits for a request or the stop, a second at most.
    void WaitForRequest();

    std::atomic<bool> m_Request{false};
    std::atomic<int> m_Saves{0};
    // Wakes the thread: written by Require and Stop. Waiting on it rather
    // than looking at the request every 100 ms spares the idle panel ten
    // wake-ups a second.
    int m_Wake = -1;
};

// The SIGIO handler.
void g_PowerDownEventHandler(int signal);
