#include "PtyDeviceSimulator.h"

#include "DeviceTime.h"

#include <QElapsedTimer>

#include <chrono>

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

QList<PacedLine::FarRead> PtyDeviceSimulator::Reads() const
{
    QMutexLocker lock(&m_Mutex);
    return m_Reads;
}

QList<PacedLine::FarAnswer> PtyDeviceSimulator::Answers() const
{
    QMutexLocker lock(&m_Mutex);
    return m_Answers;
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
    // and what the line is told of each (PacedLine::FarAnswer)
    QList<PacedLine::FarAnswer> dueMarks;
    QElapsedTimer clock;
    clock.start();
    qint64 lastByteMs = 0;
    qint64 read = 0;
    qint64 written = 0;
    qint64 freeNs = 0;   // the end of the last answer it held back
    bool inFrame = false;   // the bytes read last left a frame unfinished
    const auto send = [&](const QByteArray& answer, PacedLine::FarAnswer mark) {
        mark.before = written;
        mark.bytes = answer.size();
        {
            QMutexLocker lock(&m_Mutex);
            m_Answers.append(mark);
        }
        written += answer.size();
        m_Peer.Write(answer);
    };
    while (!m_Stop.loadRelaxed()) {
        ++m_Rounds;
        // A frame is answered as soon as it is whole; the bytes of one that
        // stops short are dropped after a silence of 50 ms.
        int waitMs = RequestSilenceMs;
        if (!due.isEmpty())
            waitMs = int(qBound<qint64>(0, due.first().first - clock.elapsed(), RequestSilenceMs));
        qint64 readNs = 0;
        const QByteArray bytes = m_Peer.Read(waitMs, 0, &readNs);
        while (!due.isEmpty() && due.first().first <= clock.elapsed())
            send(due.takeFirst().second, dueMarks.takeFirst());
        if (bytes.isEmpty()) {
            if (clock.elapsed() - lastByteMs >= RequestSilenceMs)
                pending.clear();
            continue;
        }
        lastByteMs = clock.elapsed();
        {
            QMutexLocker lock(&m_Mutex);
            m_Reads.append({ read, readNs, inFrame });
        }
        read += bytes.size();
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
            PacedLine::FarAnswer mark;
            mark.frameEnd = read - pending.size();
            mark.freeNs = freeNs;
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
                    mark.lateNs = ms * 1'000'000LL;
                    dueMarks.append(mark);
                    answer.clear();
                }
                // The answers still due go out first: they answer earlier requests.
                if (!due.isEmpty() && !answer.isEmpty() && lateMs == 0) {
                    const qint64 atMs = qMax(clock.elapsed(), due.last().first);
                    due.append({ atMs, answer });
                    mark.lateNs = (atMs - clock.elapsed()) * 1'000'000;
                    dueMarks.append(mark);
                    answer.clear();
                }
            }
            if (lateMs > 0) {
                QThread::msleep(ulong(lateMs));
                freeNs = std::chrono::duration_cast<std::chrono::nanoseconds>(
                             std::chrono::steady_clock::now().time_since_epoch())
                             .count();
                mark.lateNs = lateMs * 1'000'000LL;
            }
            if (!answer.isEmpty())
                send(answer, mark);
        }
        inFrame = !pending.isEmpty();
        m_TakenIn = read;
    }
}

bool PtyDeviceSimulator::CatchUp(int timeoutMs) const
{
    // Passes are counted as they start: the one under way may have read
    // before the last request came, the next one reads it and is over once
    // the one after starts. A silent device goes round every RequestSilenceMs.
    const qint64 until = m_Rounds.load() + 2;
    QElapsedTimer clock;
    clock.start();
    while (m_Rounds.load() < until) {
        if (m_Stop.loadRelaxed() || !isRunning() || clock.elapsed() >= timeoutMs)
            return false;
        QThread::msleep(1);
    }
    return true;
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
