#pragma once
// Several stations on one RS-485 line: what the master sends on the line
// reaches every station, and what any station sends reaches the master, as
// on a two-wire bus. The bus takes the line's far end (a PacedLine's, which
// gives the bytes their pace) and gives every station a pseudo-terminal of
// its own, on which a simulated controller runs.
#include <QString>
#include <QtGlobal>
#include <QVector>
#include <atomic>
#include <thread>

class StationBus
{
public:
    StationBus(const QString& lineEnd, int stations);
    ~StationBus();   // stops the relay
    StationBus(const StationBus&) = delete;
    StationBus& operator=(const StationBus&) = delete;

    // Opens the line's end and the stations' terminals and starts carrying
    // bytes; false when one of them could not be had.
    bool Start();
    // The terminal station i (from 0) opens.
    QString StationEnd(int i) const { return m_Names.value(i); }

    // The longest the machine kept the relay waiting for a core in one
    // pass, from its wait to the bytes handed on, in nanoseconds (the
    // thread's wait in the kernel's run queue): a bus's wires hold no byte
    // up, a busy machine holds the relay like any thread, and a request or
    // an answer it held past the driver's time-out fails a good driver.
    qint64 MaxHeldNs() const { return m_MaxHeldNs.load(); }
    // Waits until the relay has gone round twice after the call, at most
    // timeoutMs: by then it has handed on what had reached it, and the
    // hold it was making is noted. False when it did not go round.
    bool CatchUp(int timeoutMs) const;

private:
    void Relay();

    const QString m_LineEnd;
    const int m_Stations;
    int m_Line = -1;
    QVector<int> m_Masters;
    QVector<int> m_Slaves;   // kept open: a station never sees a hang-up
    QVector<QString> m_Names;
    int m_Wake[2] = { -1, -1 };   // a pipe that ends the relay's wait
    std::atomic_bool m_Stop { false };
    std::atomic<qint64> m_Rounds { 0 };   // passes of the relay so far
    std::atomic<qint64> m_MaxHeldNs { 0 };
    std::thread m_Thread;
};
