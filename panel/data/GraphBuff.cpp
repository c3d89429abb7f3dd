#include "GraphBuff.h"

#include "DataAccess.h"
#include "PanelClock.h"
#include "SteadyClock.h"
#include "StreamRead.h"

#include <QReadLocker>
#include <QWriteLocker>

#include <algorithm>

GraphBuff g_GraphBuff;

namespace GraphBuffFile {

// The smallest buffer record of either kind: flags, counts and two triples.
constexpr int MinRecordBytes = 20;
constexpr int PassMs = 100;

} // namespace GraphBuffFile

bool StcGraphData::ReadTriple(QDataStream& stream, quint16 (&triple)[3])
{
    qint16 attribute = 0, address = 0, sendCode = 0;
    stream >> attribute >> address >> sendCode;
    triple[0] = quint16(attribute);
    triple[1] = quint16(address);
    triple[2] = quint16(sendCode);
    return stream.status() == QDataStream::Ok;
}

bool StcGraphData::CurveCountFits(QDataStream& stream) const
{
    // The start-up goes on to the next section whatever this one says: a
    // record it cannot take must make the rest of the file fail too.
    if (stream.status() == QDataStream::Ok && curveCount > MaxCurves)
        stream.setStatus(QDataStream::ReadCorruptData);
    return stream.status() == QDataStream::Ok;
}

void StcGraphData::ResetSamples()
{
    samples = QVector<CurveSamples>(curveCount);
}

bool StcGraphData::ReadRealTimeCurve(QDataStream& stream)
{
    qint8 pattern = 0;
    stream >> triggerAutoReset >> clearAutoReset >> curveCount >> recordCount >> triggerUsed >> clearUsed
        >> samplePeriod >> pattern;
    xPattern = pattern;
    if (!CurveCountFits(stream))
        return false;
    for (int i = 0; i < curveCount; ++i) {
        quint16 value[3];
        if (!ReadTriple(stream, value))
            return false;
        valueAttributes.append(value[0]);
        valueAddresses.append(value[1]);
        valueSendCodes.append(value[2]);
    }
    if (!ReadTriple(stream, trigger) || !ReadTriple(stream, clear))
        return false;
    ResetSamples();
    // The time since the start-up is a duration: the clock of the day may
    // be set back or forward meanwhile, and the curve would run backwards
    // or leap.
    if (xPattern == RelativeTime)
        startMs = SteadyClock::NowMs();
    return true;
}

bool StcGraphData::ReadXYTrend(QDataStream& stream)
{
    stream >> samplePeriod >> curveCount >> recordCount >> triggerUsed >> clearUsed >> triggerAutoReset
        >> clearAutoReset;
    if (!CurveCountFits(stream) || !ReadTriple(stream, trigger) || !ReadTriple(stream, clear))
        return false;
    xPattern = XRegister;
    for (int i = 0; i < curveCount; ++i) {
        quint16 x[3], value[3];
        if (!ReadTriple(stream, x) || !ReadTriple(stream, value))
            return false;
        xAttributes.append(x[0]);
        xAddresses.append(x[1]);
        xSendCodes.append(x[2]);
        valueAttributes.append(value[0]);
        valueAddresses.append(value[1]);
        valueSendCodes.append(value[2]);
    }
    ResetSamples();
    return true;
}

double StcGraphData::GetNextX(quint8 curve) const
{
    switch (xPattern) {
    case SampleNumber:
        return curve < samples.size() && !samples.at(curve).IsEmpty() ? samples.at(curve).Newest().x() + 1 : 0;
    case AbsoluteTime:
        return double(PanelClock::NowMs()) / 1000.0;
    case RelativeTime:
        return startMs ? double(SteadyClock::NowMs() - *startMs) / 1000.0 : 0;
    case XRegister:
        return curve < xAddresses.size()
                   ? DataReadWithCast<double>(xAddresses.at(curve), xSendCodes.at(curve), xAttributes.at(curve))
                   : 0;
    default:
        return 0;
    }
}

bool StcGraphData::Delivered() const
{
    // A PLC register no answer has filled yet holds only the image's 0, and
    // one of a device that stopped answering its last value: the chart would
    // draw either as the device's value now. Since the last sample, not
    // since the last look: a poll round longer than the period still brings
    // each of the buffer's read blocks in its own look.
    for (int i = 0; i < valueAddresses.size(); ++i) {
        if (!DataDeliveredSince(valueAddresses.at(i), valueAttributes.at(i), sampledMark))
            return false;
    }
    for (int i = 0; i < xAddresses.size(); ++i) {
        if (!DataDeliveredSince(xAddresses.at(i), xAttributes.at(i), sampledMark))
            return false;
    }
    // a trigger bit the device set before it fell silent requests nothing
    // now, and its reset would be dropped and put back, again and again
    return !triggerUsed || DataDeliveredSince(trigger[1], trigger[0], sampledMark);
}

bool StcGraphData::ClearRequested()
{
    const quint64 mark = DeliveryMark();
    if (!DataDeliveredSince(clear[1], clear[0], clearedMark))
        return false;
    clearedMark = mark;
    return true;
}

bool StcGraphData::ReadData()
{
    // taken before the look, so that an answer stored during it counts for
    // the next sample
    const quint64 mark = DeliveryMark();
    if (!Delivered())
        return false;
    sampledMark = mark;
    for (CurveSamples& curve : samples) {
        if (curve.Size() >= recordCount)
            curve.DropOldest();
    }
    const auto valueOf = [this](int i) {
        return DataReadWithCast<double>(valueAddresses.at(i), valueSendCodes.at(i), valueAttributes.at(i));
    };
    const int curves = std::min(int(samples.size()), int(valueAddresses.size()));
    if (xPattern >= SampleNumber && xPattern <= RelativeTime) {
        // every curve of a sample shares the x of curve 0
        const double x = GetNextX(0);
        for (int i = 0; i < curves; ++i) {
            // After the clock was set back the points taken since that time
            // lie ahead of it: they go, so that the curve stays in x order
            // (the chart's window is looked up in it) and goes on from now.
            while (!samples[i].IsEmpty() && samples[i].Newest().x() > x)
                samples[i].DropNewest();
            samples[i].Append(QPointF(x, valueOf(i)));
        }
    } else if (xPattern == XRegister) {
        for (int i = 0; i < curves; ++i) {
            const QPointF point(GetNextX(quint8(i)), valueOf(i));
            CurveSamples& curve = samples[i];
            // an unchanged pair is kept once (compared exactly, not as QPointF does)
            if (!curve.IsEmpty() && curve.Newest().x() == point.x() && curve.Newest().y() == point.y())
                continue;
            curve.Append(point);
        }
    }
    return true;
}

void StcGraphData::GetData(quint8 curve, double from, double to, QVector<double>& xs, QVector<double>& ys,
                           int extra) const
{
    if (curve >= samples.size())
        return;
    const CurveSamples& points = samples.at(curve);
    int lower = points.LowerBound(from);
    int upper = lower;
    while (upper < points.Size() && points.At(upper).x() <= to)
        ++upper;
    points.CopyTo(lower, upper, xs, ys);
    for (int i = 0; i < extra; ++i) {
        if (lower > 0) {
            --lower;
            xs.prepend(points.At(lower).x());
            ys.prepend(points.At(lower).y());
        }
        if (upper < points.Size()) {
            xs.append(points.At(upper).x());
            ys.append(points.At(upper).y());
            ++upper;
        }
    }
}

bool GraphBuff::Init(QDataStream& stream, EnumControlType kind)
{
    qint32 count = 0;
    stream >> count;
    // a negative count is one beyond every bound
    if (stream.status() != QDataStream::Ok
        || !StreamRead::CountFits(stream, quint32(count), GraphBuffFile::MinRecordBytes))
        return false;
    bool sound = true;
    for (qint32 i = 0; i < count && sound; ++i) {
        StcGraphData buffer;
        sound = kind == RealTimeCurve ? buffer.ReadRealTimeCurve(stream) : buffer.ReadXYTrend(stream);
        if (sound) {
            QWriteLocker lock(&m_Lock);
            m_Buffers.append(buffer);
        }
    }
    return sound;
}

void GraphBuff::Clear()
{
    QWriteLocker lock(&m_Lock);
    m_Buffers.clear();
}

bool GraphBuff::Refresh(int passes)
{
    using GraphBuffFile::PassMs;
    QWriteLocker lock(&m_Lock);
    bool changed = false;
    QList<const StcGraphData*> clearResets;
    QList<const StcGraphData*> triggerResets;
    for (StcGraphData& buffer : m_Buffers) {
        if (buffer.clearUsed && DataRead<bool>(buffer.clear[1], buffer.clear[2], buffer.clear[0])) {
            // No sample while the bit is set. One of a silent device has
            // emptied the buffer already, and a reset of it is dropped and
            // put back until the device answers again: only a bit it sent
            // since empties the buffer and is reset.
            if (!buffer.ClearRequested())
                continue;
            if (!buffer.samples.isEmpty() && !buffer.samples.first().IsEmpty()) {
                for (CurveSamples& curve : buffer.samples)
                    curve.Clear();
                changed = true;
            }
            if (buffer.clearAutoReset)
                clearResets.append(&buffer);
            continue;
        }
        if (!buffer.triggerUsed || DataRead<bool>(buffer.trigger[1], buffer.trigger[2], buffer.trigger[0])) {
            const int passed = qMax(1, passes);
            buffer.countdown -= passed * PassMs;
            if (buffer.countdown > 0)
                continue;
            // A sample taken late (the passes of this call after the one it
            // fell due on) keeps the period's grid; one later than a whole
            // period starts it again.
            const qint32 late = qMin(-buffer.countdown, (passed - 1) * PassMs);
            buffer.countdown = buffer.samplePeriod * PassMs - late;
            if (buffer.countdown <= 0)
                buffer.countdown = buffer.samplePeriod * PassMs;
            // a request of the trigger bit waits for the values it is for
            if (!buffer.ReadData())
                continue;
            changed = true;
            if (buffer.triggerUsed && buffer.triggerAutoReset)
                triggerResets.append(&buffer);
        } else {
            // the first sample comes on the period-th pass after the bit is set
            buffer.countdown = buffer.samplePeriod * PassMs;
        }
    }
    for (const StcGraphData* buffer : clearResets)
        DataWrite<bool>(buffer->clear[1], buffer->clear[2], buffer->clear[0], false);
    for (const StcGraphData* buffer : triggerResets)
        DataWrite<bool>(buffer->trigger[1], buffer->trigger[2], buffer->trigger[0], false);
    return changed;
}

void GraphBuff::GetBuff(quint16 buffer, quint8 curve, double from, double to, QVector<double>& xs,
                        QVector<double>& ys, int extra) const
{
    QReadLocker lock(&m_Lock);
    if (buffer < m_Buffers.size())
        m_Buffers.at(buffer).GetData(curve, from, to, xs, ys, extra);
}

void GraphBuff::GetBuff(quint16 buffer, quint8 curve, QVector<double>& xs, QVector<double>& ys) const
{
    QReadLocker lock(&m_Lock);
    if (buffer >= m_Buffers.size() || curve >= m_Buffers.at(buffer).samples.size())
        return;
    const CurveSamples& points = m_Buffers.at(buffer).samples.at(curve);
    xs.clear();
    ys.clear();
    points.CopyTo(0, points.Size(), xs, ys);
}

bool GraphBuff::GetXRange(quint16 buffer, double& first, double& last) const
{
    QReadLocker lock(&m_Lock);
    if (buffer >= m_Buffers.size() || m_Buffers.at(buffer).samples.isEmpty()
        || m_Buffers.at(buffer).samples.first().IsEmpty())
        return false;
    const CurveSamples& points = m_Buffers.at(buffer).samples.first();
    first = points.Oldest().x();
    last = points.Newest().x();
    return true;
}

double GraphBuff::GetOldestX(quint16 buffer) const
{
    double first = 0, last = 0;
    return GetXRange(buffer, first, last) ? first : 0;
}

double GraphBuff::GetUpToDateX(quint16 buffer) const
{
    double first = 0, last = 0;
    return GetXRange(buffer, first, last) ? last : 0;
}

QVector<unsigned short> GraphBuff::GetDataType(quint16 buffer) const
{
    QReadLocker lock(&m_Lock);
    return buffer < m_Buffers.size() ? m_Buffers.at(buffer).valueAttributes : QVector<unsigned short>();
}

quint8 GraphBuff::GetDataNum(quint16 buffer) const
{
    QReadLocker lock(&m_Lock);
    return buffer < m_Buffers.size() ? m_Buffers.at(buffer).curveCount : 0;
}

int GraphBuff::GetDataLen(quint16 buffer) const
{
    QReadLocker lock(&m_Lock);
    return buffer < m_Buffers.size() ? m_Buffers.at(buffer).recordCount : 0;
}

int GraphBuff::GetXAxisPattern(quint16 buffer) const
{
    QReadLocker lock(&m_Lock);
    return buffer < m_Buffers.size() ? m_Buffers.at(buffer).xPattern : -1;
}

int GraphBuff::BufferCount() const
{
    QReadLocker lock(&m_Lock);
    return m_Buffers.size();
}
