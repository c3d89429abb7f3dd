#pragma once
// The far end of a pseudo-terminal pair playing a controller: a thread that
// takes each request frame off the line, answers it from the device's own
// register cells and records what it was asked. Each protocol's simulator
// says how long a frame is and what the device answers to it. It can be
// told to stay silent, to refuse with an error code or to spoil the check
// of its next answers, and a line's faults can befall them: noise before
// an answer, an answer cut off halfway, an answer that comes late.
#include "PacedLine.h"
#include "PtyPair.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QMutex>
#include <QPair>
#include <QThread>
#include <atomic>

class PtyDeviceSimulator : public QThread
{
public:
    // Noise: the noise bytes (SetNoise), then the answer. Cut: the answer's
    // first half only. Late: the answer after a wait (SetLateMs), in which
    // the device takes no request. LateRefusal: the error-code answer, as late.
    // LateOverlapping: the answer as late after its request, while the
    // device goes on taking requests (a device behind a gateway, or one
    // whose answers queue up), from the second on later by SetLateMs's
    // laterMs (sooner when it is negative), in the order of the requests:
    // the answers of two requests can then be on their way at once.
    enum class Fault { None, Silent, ErrorCode, BadCheck, Noise, Cut, Late, LateRefusal, LateOverlapping };

    // One request the device served: its area, first cell, cell count.
    struct Access
    {
        int area = 0;
        quint32 address = 0;
        int count = 0;
        bool write = false;
        bool operator==(const Access& o) const
        {
            return area == o.area && address == o.address && count == o.count && write == o.write;
        }
    };

    // station: the address the device answers to (0 for a protocol without one).
    PtyDeviceSimulator(const QString& device, int station);
    // Every simulator's destructor calls Finish, before its own part is gone.
    ~PtyDeviceSimulator() override;

    // The next `answers` answers (-1: all of them) carry the fault, after
    // `spared` good ones (a protocol that answers a request twice, first
    // acknowledging it, can so have the second answer spoilt).
    void SetFault(Fault fault, int answers = -1, int spared = 0);
    void SetNoise(const QByteArray& bytes);
    void SetLateMs(int ms, int laterMs = 0);
    // A cell of the device (a byte, a word or a flag, as the protocol counts them).
    void SetCell(int area, quint32 address, quint16 value);
    quint16 Cell(int area, quint32 address) const;
    // Every frame received, and every read or write served.
    QList<QByteArray> Received() const;
    void ClearReceived();
    QList<Access> Accesses() const;
    // Bytes of the line read and dealt with: every whole frame among them
    // is in Received, answered or not.
    qint64 TakenIn() const { return m_TakenIn.load(); }
    bool IsOpen() const { return m_Peer.IsOpen(); }
    // How much later than its wait the thread took in the line's bytes, at
    // the most, in nanoseconds (PtyPeer::MaxWakeLateNs): a busy machine
    // holds a device up that a real one would not be.
    qint64 MaxWakeLateNs() const { return m_Peer.MaxWakeLateNs(); }
    // When it read the line's bytes and answered, for PacedLine to tell how
    // long the machine held them up on their way.
    QList<PacedLine::FarRead> Reads() const;
    QList<PacedLine::FarAnswer> Answers() const;
    // Waits until the thread has gone round twice after the call, at most
    // timeoutMs: by then it has answered every request that had reached it
    // (a late answer after its wait), and its answers and delays are noted.
    // False when it did not go round.
    bool CatchUp(int timeoutMs) const;
    // The start of a request is dropped after this silence.
    static constexpr int RequestSilenceMs = 50;
    void Stop();
    // Stops and joins the thread.
    void Finish();

protected:
    // Length of the frame whose first bytes are pending: 0 while more are
    // needed to tell, -1 when the first byte opens no frame (it is dropped).
    virtual int FrameLength(const QByteArray& pending) const = 0;
    // The answer to one whole frame (empty: none), with the fault in force.
    virtual QByteArray Answer(const QByteArray& frame, Fault fault) = 0;

    // XOR of the bytes: the frame check of the character protocols.
    static quint8 XorOf(const QByteArray& bytes);
    // The bytes added up modulo 256: the sum check of the character protocols.
    static quint8 SumOf(const QByteArray& bytes);
    // value as `digits` upper-case hex digits, the low ones of a value too
    // wide for the field.
    static QByteArray HexText(quint32 value, int digits);
    // Length of a frame that ends with CR: 0 until the CR is there.
    static int LineLength(const QByteArray& pending);

    // For Answer: the cells under the simulator's lock.
    quint16 CellLocked(int area, quint32 address) const { return m_Cells.value({ area, address }); }
    void SetCellLocked(int area, quint32 address, quint16 value) { m_Cells.insert({ area, address }, value); }
    void Note(int area, quint32 address, int count, bool write) { m_Accesses.append({ area, address, count, write }); }

    const int m_Station;
    // Held around Answer; a simulator keeping memory of its own guards it too.
    mutable QMutex m_Mutex;

    void run() override;

private:
    PtyPeer m_Peer;
    QMap<QPair<int, quint32>, quint16> m_Cells;
    QList<QByteArray> m_Received;
    QList<Access> m_Accesses;
    QList<PacedLine::FarRead> m_Reads;
    QList<PacedLine::FarAnswer> m_Answers;
    Fault m_Fault = Fault::None;
    int m_FaultAnswers = 0;
    int m_SparedAnswers = 0;
    QByteArray m_Noise { 1, '\0' };
    int m_LateMs = 0;
    int m_LaterMs = 0;
    int m_OverlappingAnswers = 0;   // given since the fault was set
    QAtomicInt m_Stop { 0 };
    std::atomic<qint64> m_Rounds { 0 };   // passes of the thread so far
    std::atomic<qint64> m_TakenIn { 0 };
};

// Test rows take a fault as a column.
Q_DECLARE_METATYPE(PtyDeviceSimulator::Fault)
