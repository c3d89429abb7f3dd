/*
 * Plays several Modbus RTU stations on one serial line, each with its own registers and answer
 * delay. run() cuts the incoming bytes into requests, Answer() applies each one and builds the
 * reply, and the reply waits in a queue sorted by due time until run() writes it. Delays therefore
 * do not stop the thread from taking in further requests. The test sets up stations and reads
 * counts from its own thread, so the shared tables are reached under m_Mutex.
 */
#include "RtuStations.h"

#include "ModbusPeer.h"

#include <QElapsedTimer>

namespace RtuStationsFrames {

// High byte first: 0x12, 0x34 gives 0x1234. The caller makes sure that at + 1 is inside bytes.
quint16 WordAt(const QByteArray& bytes, int at)
{
    return quint16((quint8(bytes.at(at)) << 8) | quint8(bytes.at(at + 1)));
}

void AppendWord(QByteArray& bytes, quint16 value)
{
    bytes.append(char(value >> 8)).append(char(value & 0xFF));
}

// Length of the request whose first bytes are pending: 0 while more are
// needed, -1 when its function is none a station serves.
int RequestLength(const QByteArray& pending)
{
    if (pending.size() < 2)
        return 0;
    switch (quint8(pending.at(1))) {
    case 3:
    case 6:
        return 8;
    case 16:
        // Byte 6 is the data byte count. Writing two registers has 4 there, so the length is 13: 7
        // bytes of head, 4 of data and 2 of CRC.
        return pending.size() < 7 ? 0 : 9 + quint8(pending.at(6));
    default:
        return -1;
    }
}

} // namespace RtuStationsFrames

RtuStations::RtuStations(const QString& device)
    : m_Peer(device)
{
}

RtuStations::~RtuStations()
{
    Stop();
    wait(5000);
}

void RtuStations::AddStation(int station, int lateMs, int laterMs)
{
    QMutexLocker lock(&m_Mutex);
    // An entry here is what makes a station exist: Answer() ignores requests to any other number.
    m_LateMs.insert(station, lateMs);
    m_LaterMs.insert(station, laterMs);
}

void RtuStations::SetRegister(int station, quint16 address, quint16 value)
{
    QMutexLocker lock(&m_Mutex);
    m_Registers.insert({ station, address }, value);
}

void RtuStations::Refuse(int station, quint16 address)
{
    QMutexLocker lock(&m_Mutex);
    m_Refused.insert({ station, address });
}

void RtuStations::Spoil(int station, quint16 address)
{
    QMutexLocker lock(&m_Mutex);
    m_Spoilt.insert({ station, address });
}

quint16 RtuStations::Register(int station, quint16 address) const
{
    QMutexLocker lock(&m_Mutex);
    return m_Registers.value({ station, address });
}

qint64 RtuStations::MaxTakeUpLateNs(const PacedLine& line) const
{
    QMutexLocker lock(&m_Mutex);
    qint64 most = 0;
    for (const auto& taken : m_TakenIn) {
        // taken.first is the position in the line's byte stream of a request's last byte. Requests
        // with a negative hand-over time are left out, and with none to count the result is 0.
        const qint64 handedNs = line.HandedToFarNs(taken.first);
        if (handedNs >= 0)
            most = qMax(most, taken.second - handedNs);
    }
    return most;
}

int RtuStations::Requests(int station) const
{
    QMutexLocker lock(&m_Mutex);
    return m_Requests.value(station);
}

void RtuStations::Stop()
{
    m_Stop.storeRelaxed(1);
}

// Returns false, leaving `due` untouched, for a wrong CRC or an unknown station; such a request
// gets no answer and is not counted.
bool RtuStations::Answer(const QByteArray& frame, qint64 nowMs, Due& due)
{
    const QByteArray body = frame.left(frame.size() - 2);
    if (ModbusTestFrames::WithCrc(body) != frame)
        return false;
    const int station = quint8(frame.at(0));
    QMutexLocker lock(&m_Mutex);
    if (!m_LateMs.contains(station))
        return false;
    m_Requests[station] += 1;
    const quint8 function = quint8(frame.at(1));
    const quint16 address = RtuStationsFrames::WordAt(frame, 2);
    QByteArray answer = frame.left(2);
    // Only a read that starts exactly at the refused address is refused; one that starts lower and
    // runs across it is served. The answer carries function 0x83 and exception code 2.
    if (function == 3 && m_Refused.contains({ station, address })) {
        answer[1] = char(function | 0x80);
        answer.append(char(2));
    } else if (function == 3) {
        const int count = RtuStationsFrames::WordAt(frame, 4);
        answer.append(char(2 * count));
        for (int i = 0; i < count; ++i)
            RtuStationsFrames::AppendWord(answer, m_Registers.value({ station, address + i }));
    } else if (function == 6) {
        m_Registers.insert({ station, address }, RtuStationsFrames::WordAt(frame, 4));
        answer = body;
    } else {
        const int count = RtuStationsFrames::WordAt(frame, 4);
        // The second condition keeps the reads inside the body when the register count promises
        // more than the data holds: with 4 data bytes the body has 11, so i = 2 would need 13 and
        // the loop ends.
        for (int i = 0; i < count && 9 + 2 * i <= body.size(); ++i)
            m_Registers.insert({ station, address + i }, RtuStationsFrames::WordAt(frame, 7 + 2 * i));
        answer = body.left(6);
    }
    // This request is already counted, so the extra delay starts with the second: 10 and 30 give
    // 10 ms once, then 40 ms.
    const int lateMs = m_LateMs.value(station) + (m_Requests.value(station) > 1 ? m_LaterMs.value(station) : 0);
    due = { nowMs + lateMs, ModbusTestFrames::WithCrc(answer) };
    // Inverts the last CRC byte after the CRC was computed, so the check is sure to fail while the
    // data stays right.
    if (function == 3 && m_Spoilt.contains({ station, address }))
        due.answer[due.answer.size() - 1] = char(~due.answer.at(due.answer.size() - 1));
    return true;
}

void RtuStations::run()
{
    QElapsedTimer clock;
    clock.start();
    QByteArray pending;
    qint64 read = 0;   // bytes read from the line
    QList<Due> dues;   // in the order they go out
    while (!m_Stop.loadRelaxed()) {
        while (!dues.isEmpty() && dues.first().atMs <= clock.elapsed()) {
            // An answer due at 120 ms but taken up at 123 ms has slipped by 3 ms.
            const qint64 slipMs = clock.elapsed() - dues.first().atMs;
            if (slipMs > m_MaxSlipMs.loadRelaxed())
                m_MaxSlipMs.storeRelaxed(slipMs);
            m_Peer.Write(dues.takeFirst().answer);
        }
        int waitMs = RequestSilenceMs;
        // Wakes in time for the next answer; one already overdue gives 0, not a negative wait.
        if (!dues.isEmpty())
            waitMs = int(qBound<qint64>(0, dues.first().atMs - clock.elapsed(), waitMs));
        const QByteArray bytes = m_Peer.Read(waitMs, 0);
        // A wait shortened for a due answer does not prove the line silent, so the partial request
        // is kept then.
        if (bytes.isEmpty()) {
            // A request that stops short is dropped once the line is silent.
            if (waitMs >= RequestSilenceMs)
                pending.clear();
            continue;
        }
        pending += bytes;
        read += bytes.size();
        for (;;) {
            const int length = RtuStationsFrames::RequestLength(pending);
            if (length < 0) {
                // Dropping one byte at a time finds the next request start after stray bytes.
                pending.remove(0, 1);
                continue;
            }
            if (length == 0 || length > pending.size())
                break;
            // taken in now: its answer is due from here on
            const qint64 takenNs = PacedLine::NowNs();
            Due due;
            if (Answer(pending.left(length), clock.elapsed(), due)) {
                {
                    QMutexLocker lock(&m_Mutex);
                    // Counted from zero: with 20 bytes read, 12 pending and a length of 8, the
                    // last byte is number 15. This needs `pending` still uncut, so the removal
                    // comes later.
                    m_TakenIn.append({ read - pending.size() + length - 1, takenNs });
                }
                int at = dues.size();
                // Stops at an equal time, so answers due together go out in the order of their
                // requests.
                while (at > 0 && dues.at(at - 1).atMs > due.atMs)
                    --at;
                dues.insert(at, due);
            }
            pending.remove(0, length);
        }
    }
}
