#include "GraphBuff.h"

#include "StreamRead.h"

#include <QReadLocker>
#include <QWriteLocker>

GraphBuff g_GraphBuff;

namespace GraphBuffFile {

// The smallest buffer record of each kind: flags, counts and two triples.
constexpr int MinRecordBytes = 20;

void ReadRealTimeCurve(QDataStream& stream, StcGraphBuffer& buffer)
{
    qint8 curves = 0;
    stream >> buffer.autoResetTrigger >> buffer.autoResetClear >> curves >> buffer.capacity >> buffer.triggerUsed
        >> buffer.clearUsed >> buffer.period >> buffer.xAxisMode;
    for (int i = 0; i < curves && stream.status() == QDataStream::Ok; ++i) {
        StcRegTriple curve;
        stream >> curve;
        buffer.registers.append(curve);
    }
    stream >> buffer.trigger >> buffer.clear;
}

void ReadXYTrend(QDataStream& stream, StcGraphBuffer& buffer)
{
    qint8 curves = 0;
    stream >> buffer.period >> curves >> buffer.capacity >> buffer.triggerUsed >> buffer.clearUsed
        >> buffer.autoResetTrigger >> buffer.autoResetClear >> buffer.trigger >> buffer.clear;
    for (int i = 0; i < 2 * curves && stream.status() == QDataStream::Ok; ++i) {
        StcRegTriple value;
        stream >> value;
        buffer.registers.append(value);
    }
}

} // namespace GraphBuffFile

bool GraphBuff::Init(QDataStream& stream, EnumControlType kind)
{
    qint32 count = 0;
    stream >> count;
    if (stream.status() != QDataStream::Ok || count < 0
        || !StreamRead::CountFits(stream, quint64(count), GraphBuffFile::MinRecordBytes))
        return false;
    QList<StcGraphBuffer> buffers;
    for (qint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        StcGraphBuffer buffer;
        buffer.kind = quint8(kind);
        if (kind == RealTimeCurve)
            GraphBuffFile::ReadRealTimeCurve(stream, buffer);
        else
            GraphBuffFile::ReadXYTrend(stream, buffer);
        buffers.append(buffer);
    }
    if (stream.status() != QDataStream::Ok)
        return false;
    QWriteLocker lock(&m_Lock);
    m_Buffers += buffers;
    return true;
}

int GraphBuff::BufferCount() const
{
    QReadLocker lock(&m_Lock);
    return m_Buffers.size();
}

QList<StcGraphBuffer> GraphBuff::Buffers() const
{
    QReadLocker lock(&m_Lock);
    return m_Buffers;
}

void GraphBuff::Clear()
{
    QWriteLocker lock(&m_Lock);
    m_Buffers.clear();
}
