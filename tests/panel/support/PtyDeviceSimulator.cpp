#include "PtyDeviceSimulator.h"

#include "DeviceTime.h"

#include <QElapsedTimer>

PtyDeviceSimulator::PtyDeviceSimulator(const QString& device, int station)
    : m_Station(station)
    , m_Peer(device)
{
}

PtyDeviceSimulator::~PtyDeviceSimulator()
{
    Finish();
}

void PtyDeviceSimulator::Finish()
{
    Stop();
    wait(5000);
}

void PtyDeviceSimulator::SetFault(Fault fault, int answers, int spared)
{
    QMutexLocker lock(&m_Mutex);
    m_Fault = fault;
    m_FaultAnswers = answers;
    m_SparedAnswers = spared;
    m_OverlappingAnswers = 0;
}

void PtyDeviceSimulator::SetNoise(const QByteArray& bytes)
{
    QMutexLocker lock(&m_Mutex);
    m_Noise = bytes;
}

void PtyDeviceSimulator::SetLateMs(int ms, int laterMs)
{
    QMutexLocker lock(&m_Mutex);
    m_LateMs = ms;
    m_LaterMs = laterMs;
}

void PtyDeviceSimulator::SetCell(int area, quint32 address, quint16 value)
{
    QMutexLocker lock(&m_Mutex);
    SetCellLocked(area, address, value);
}

quint16 PtyDeviceSimulator::Cell(int area, quint32 address) const
{
    QMutexLocker lock(&m_Mutex);
    return CellLocked(area, address);
}

QList<QByteArray> PtyDeviceSimulator::Received() const
{
    QMutexLocker lock(&m_Mutex);
    return m_Received;
}

void PtyDeviceSimulator::ClearReceived()
{
    QMutexLocker lock(&m_Mutex);
    m_Received.clear();
}

QList<PtyDeviceSimulator::Access> PtyDeviceSimulator::Accesses() const
{
    QMutexLocker lock(&m_Mutex);
    return m_Accesses;
}

void PtyDeviceSimulator::Stop()
{
    m_Stop.storeRelaxed(1);
}

void PtyDeviceSimulator::run()
{
    // a controller answers in its own time, whatever the test machine does
    TakeDeviceTime(pthread_self());
    QByteArray pending;
    // Overlapping late answers still to go out, in the order of their requests.
    QList<QPair<qint64, QByteArray>> due;
    QElapsedTimer clock;
    clock.start();
    qint64 lastByteMs = 0;
    while (!m_Stop.loadRelaxed()) {
        // A frame is answered as soon as it is whole; the bytes of one that
        // stops short are dropped after a silence of 50 ms.
        int waitMs = RequestSilenceMs;
        if (!due.isEmpty())
            waitMs = int(qBound<qint64>(0, due.first().first - clock.elapsed(), RequestSilenceMs));
        const QByteArray bytes = m_Peer.Read(waitMs, 0);
        while (!due.isEmpty() && due.first().first <= clock.elapsed())
            m_Peer.Write(due.takeFirst().second);
        if (bytes.isEmpty()) {
            if (clock.elapsed() - lastByteMs >= RequestSilenceMs)
                pending.clear();
            continue;
        }
        lastByteMs = clock.elapsed();
        pending += bytes;
        for (;;) {
            const int length = FrameLength(pending);
            if (length < 0) {
                pending.remove(0, 1);
                continue;
            }
            if (length == 0 || length > pending.size())
                break;
            const QByteArray frame = pending.left(length);
            pending.remove(0, length);
            QByteArray answer;
            int lateMs = 0;
            {
                QMutexLocker lock(&m_Mutex);
                m_Received.append(frame);
                const Fault fault = m_FaultAnswers != 0 && m_SparedAnswers == 0 ? m_Fault : Fault::None;
                // The line's faults befall a good answer.
                const bool onTheLine = fault == Fault::Noise || fault == Fault::Cut || fault == Fault::Late
                    || fault == Fault::LateOverlapping;
                Fault answered = onTheLine ? Fault::None : fault;
                if (fault == Fault::LateRefusal)
                    answered = Fault::ErrorCode;
                answer = Answer(frame, answered);
                if (!answer.isEmpty() && fault != Fault::None && m_FaultAnswers > 0)
                    --m_FaultAnswers;
                else if (!answer.isEmpty() && m_FaultAnswers != 0 && m_SparedAnswers > 0)
                    --m_SparedAnswers;
                if (fault == Fault::Silent)
                    answer.clear();
                else if (fault == Fault::Noise && !answer.isEmpty())
                    answer.prepend(m_Noise);
                else if (fault == Fault::Cut)
                    answer.truncate(answer.size() / 2);
                else if (fault == Fault::Late || fault == Fault::LateRefusal)
                    lateMs = m_LateMs;
                else if (fault == Fault::LateOverlapping && !answer.isEmpty()) {
                    const int ms = m_LateMs + (m_OverlappingAnswers++ > 0 ? m_LaterMs : 0);
                    due.append({ clock.elapsed() + ms, answer });
                    answer.clear();
                }
                // The answers still due go out first: they answer earlier requests.
                if (!due.isEmpty() && !answer.isEmpty() && lateMs == 0) {
                    due.append({ qMax(clock.elapsed(), due.last().first), answer });
                    answer.clear();
                }
            }
            if (lateMs > 0)
                QThread::msleep(ulong(lateMs));
            if (!answer.isEmpty())
                m_Peer.Write(answer);
        }
    }
}

quint8 PtyDeviceSimulator::XorOf(const QByteArray& bytes)
{
    quint8 x = 0;
    for (char c : bytes)
        x ^= quint8(c);
    return x;
}

quint8 PtyDeviceSimulator::SumOf(const QByteArray& bytes)
{
    quint8 sum = 0;
    for (char c : bytes)
        sum = quint8(sum + quint8(c));
    return sum;
}

QByteArray PtyDeviceSimulator::HexText(quint32 value, int digits)
{
    return QByteArray::number(value, 16).toUpper().rightJustified(digits, '0').right(digits);
}

int PtyDeviceSimulator::LineLength(const QByteArray& pending)
{
    const int cr = pending.indexOf('\r');
    return cr < 0 ? 0 : cr + 1;
}
