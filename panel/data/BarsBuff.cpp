#include "BarsBuff.h"

#include "ParamFile.h"

BarsBuff g_BarsBuff;

namespace BarsBuffFile {
// Flags, counts, an empty channel list and two triples.
constexpr int MinRecordBytes = 20;
constexpr int TripleBytes = 6;
} // namespace BarsBuffFile

bool BarsBuff::Init(QDataStream& stream)
{
    m_Buffers.clear();
    qint32 count = 0;
    stream >> count;
    if (stream.status() != QDataStream::Ok || count < 0
        || !StreamRead::CountFits(stream, quint64(count), BarsBuffFile::MinRecordBytes))
        return false;
    for (qint32 i = 0; i < count; ++i) {
        StcBarData bar;
        qint8 channels = 0;
        stream >> bar.autoResetRead >> bar.autoResetClear >> bar.valuesPerChannel >> channels;
        if (!ParamFile::ReadCounted(stream, bar.channels, BarsBuffFile::TripleBytes))
            return false;
        stream >> bar.readTrigger >> bar.clearTrigger;
        if (stream.status() != QDataStream::Ok)
            return false;
        m_Buffers.append(bar);
    }
    return true;
}
