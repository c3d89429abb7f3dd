/*
 * Runs a request-and-answer loop on a line's far end, leaving the protocol to two virtual methods.
 * run() gathers bytes, cuts them by RequestLength() and writes back what Answer() returns. The
 * mode and the record are shared with the test under m_Mutex.
 */
#include "PtySimulator.h"

#include <QMutexLocker>

PtySimulator::PtySimulator(const QString& device) : m_Peer(device) {}

PtySimulator::~PtySimulator()
{
    Stop();
}

void PtySimulator::SetMode(Mode mode)
{
    QMutexLocker lock(&m_Mutex);
    m_Mode = mode;
}

QList<QByteArray> PtySimulator::Received() const
{
    QMutexLocker lock(&m_Mutex);
    return m_Received;
}

void PtySimulator::ClearReceived()
{
    QMutexLocker lock(&m_Mutex);
    m_Received.clear();
}

void PtySimulator::Stop()
{
    m_Stop.storeRelaxed(1);
    // Waits without a limit, so once Stop() returns run() makes no more virtual calls.
    wait();
}

void PtySimulator::run()
{
    QByteArray pending;
    while (!m_Stop.loadRelaxed()) {
        const QByteArray chunk = m_Peer.Read(20, 1);
        if (chunk.isEmpty()) {
            // A request left half-way is not finished by the next one.
            pending.clear();
            continue;
        }
        pending += chunk;
        for (;;) {
            const int length = RequestLength(pending);
            if (length < 0) {
                pending.remove(0, 1);
                continue;
            }
            if (length == 0 || length > pending.size())
                break;
            const QByteArray request = pending.left(length);
            pending.remove(0, length);
            QByteArray answer;
            {
                QMutexLocker lock(&m_Mutex);
                // Recorded before the mode is looked at, so silent requests count too.
                m_Received.append(request);
                if (m_Mode != Mode::Silent)
                    answer = Answer(request, m_Mode);
            }
            // Written after the mutex is released, so a slow line does not block the test's calls.
            if (!answer.isEmpty())
                m_Peer.Write(answer);
        }
    }
}
