#include "Transport.h"

#include <QThread>

Transport::~Transport() = default;

bool Transport::Pause(const std::atomic_bool* stop, unsigned long ms)
{
    const auto stopped = [stop] { return stop && stop->load(); };
    while (ms > 0) {
        if (stopped())
            return false;
        const unsigned long slice = qMin<unsigned long>(ms, StopSliceMs);
        QThread::msleep(slice);
        ms -= slice;
    }
    return !stopped();
}

qint64 Transport::RestWaitUs(const AnswerLength& length, const char* bytes, int received, qint64 leftUs,
                             qint64 silenceUs)
{
    const int expected = length ? length(bytes, received) : LengthUnknown;
    if (expected > 0 && received >= expected)
        return 0;
    if (expected == LengthUnknown)
        leftUs = qMin(leftUs, silenceUs);
    return qMax<qint64>(0, leftUs);
}
