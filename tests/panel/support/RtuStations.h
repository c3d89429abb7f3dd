#pragma once
// Modbus RTU stations sharing one line, on the far end of a pseudo-terminal
// pair (or a PacedLine): each answers the requests addressed to it from its
// own holding registers, after a delay of its own, while the others go on
// answering theirs; a request for a station that is not there stays
// unanswered. Reads of holding registers (function 3) and writes of one or
// several registers (6, 16) are served. A station that is late answers
// every request, only later than the master waits for it: the late answers
// are on the line while the master already sends its next request.
#include "PacedLine.h"
#include "PtyPair.h"

#include <QByteArray>
#include <QAtomicInteger>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QSet>
#include <QThread>

class RtuStations : public QThread
{
public:
    explicit RtuStations(const QString& device);
    ~RtuStations() override;   // stops and joins the thread

    // A station that answers lateMs after the end of its first request,
    // and laterMs later still after the end of every request after it (a
    // device that slows down once).
    void AddStation(int station, int lateMs = 0, int laterMs = 0);
    void SetRegister(int station, quint16 address, quint16 value);
    // Reads that start at the address are refused (exception 2).
    void Refuse(int station, quint16 address);
    // Answers to reads that start at the address are damaged on the line
    // (their CRC spoilt).
    void Spoil(int station, quint16 address);
    quint16 Register(int station, quint16 address) const;
    // Requests addressed to the station, answered or still to be.
    int Requests(int station) const;
    // How much later than its time an answer went out, or the thread took
    // in a request, at the most, in milliseconds: on a busy machine the
    // thread itself can be later than the lateness a station was given.
    qint64 MaxSlipMs() const { return qMax(m_MaxSlipMs.loadRelaxed(), m_Peer.MaxWakeLateNs() / 1'000'000); }
    // How long after the line's relay handed the last byte of a request on
    // to the stations' end they took the request in, at the most, in
    // nanoseconds: the kernel handing it across and the stations' thread
    // waiting for a core, which can hold it after its wait has ended. A
    // station counts its lateness from then: its answer comes as much later.
    qint64 MaxTakeUpLateNs(const PacedLine& line) const;
    // A request is dropped after this silence in its middle.
    static constexpr int RequestSilenceMs = 20;
    void Stop();

protected:
    void run() override;

private:
    struct Due
    {
        qint64 atMs;
        QByteArray answer;
    };
    // The answer to one whole request frame and when it goes out; false
    // when nobody answers it.
    bool Answer(const QByteArray& frame, qint64 nowMs, Due& due);

    PtyPeer m_Peer;
    mutable QMutex m_Mutex;
    QMap<int, int> m_LateMs;
    QMap<int, int> m_LaterMs;
    QMap<QPair<int, int>, quint16> m_Registers;
    QMap<int, int> m_Requests;
    QSet<QPair<int, int>> m_Refused;
    QSet<QPair<int, int>> m_Spoilt;
    // Each whole request: the index of its last byte among all read (as
    // PacedLine counts them) and when it was taken in (PacedLine::NowNs).
    QList<QPair<qint64, qint64>> m_TakenIn;
    QAtomicInt m_Stop { 0 };
    QAtomicInteger<qint64> m_MaxSlipMs { 0 };
};
