// The Parameter file's blocks of the chart sample buffers.
#include "ParameterFile.h"

#include "DataTypes.h"
#include "HMI.h"
#include "ObjectTypeNumbers.h"
#include "ProjectScreens.h"
#include "RecordContext.h"
#include "StcBarBuffer.h"
#include "StcTrendBuffer.h"
#include "Utility.h"

#include <QDataStream>

namespace ParameterFileCharts {

// The panel's real-time buffers hold at most six curves.
constexpr int MaxTrendCurves = 6;

// A value register's panel form: radix 9 for the BCD types, else 10 (the
// older record of the real-time trend, `radix10`, always 10). The triples
// written are kept in the buffer for the chart's own record.
void WriteValueTriple(QDataStream& s, quint8 dataType, const StcAddr& addr, StcRegTriple& triple,
                      const RecordContext& context, bool radix10 = false)
{
    // The triple goes into the caller's variable before it is streamed, so the file and the buffer
    // hold the same value. With radix10 set, a BCD register is also given radix 10.
    triple = context.Triple(dataType, radix10 ? 10 : Utility::GetDataRadix(dataType), addr);
    s << triple;
}

// Both triples are written whether or not the chart uses its triggers, so the record keeps one
// layout. The place differs by caller: after the curves in the real-time record, before them in
// the XY record.
void WriteTriggerTriples(QDataStream& s, StcTrendBuffer& b, const RecordContext& context)
{
    b.readTriple = context.Triple(DataType_Bool, 10, b.readAddr);
    b.clearTriple = context.Triple(DataType_Bool, 10, b.clearAddr);
    s << b.readTriple << b.clearTriple;
}

} // namespace ParameterFileCharts

// Writes a 32-bit chart count, then one record per chart in the order ProjectScreens lists them.
// That order is also the buffer number, so it must match the one WriteXYTrendCharts counts on when
// it continues the numbering.
bool ParameterFile::WriteTrendCharts(HMI& hmi, QDataStream& stream, const RecordContext& context)
{
    using namespace ParameterFileCharts;
    const QList<StcTrendBuffer*> charts = ProjectScreens::Instance()->TrendBuffers(hmi, ObjectTypeNumber::TrendChart);
    stream << qint32(charts.size());
    for (int i = 0; i < charts.size(); ++i) {
        StcTrendBuffer& b = *charts.at(i);
        b.bufferIndex = qint16(i);
        const int curves = b.curveCount;
        stream << b.readAutoReset << b.clearAutoReset << qint8(curves);
        // The two layouts differ here: five fields for V109 on, the single xRange before that. The
        // matching split for the curves follows below.
        if (context.TargetAtLeast(109))
            stream << b.recordsPerCurve << b.readTrigger << b.clearTrigger << b.samplePeriod << b.xPattern;
        else
            stream << b.xRange;
        // By now part of the record is in the stream. The false travels up through the callback in
        // Write, which gives up the whole file. The limit applies to older targets too, though
        // their record holds one curve.
        if (curves > MaxTrendCurves)
            return false;
        if (context.TargetAtLeast(109)) {
            for (int c = 0; c < curves; ++c) {
                StcTrendCurve& curve = b.curves[c];
                WriteValueTriple(stream, curve.dataType, curve.valueAddr, curve.valueTriple, context);
            }
        } else {
            // The older record always holds the first curve's value triple.
            StcTrendCurve& first = b.curves.front();
            WriteValueTriple(stream, first.dataType, first.valueAddr, first.valueTriple, context, true);
        }
        WriteTriggerTriples(stream, b, context);
    }
    return true;
}

// Numbers its buffers after those of the real-time charts: with three of those, the first XY chart
// gets index 3. Below V109 nothing is written, not even a zero count, and the indexes stay as they
// were.
bool ParameterFile::WriteXYTrendCharts(HMI& hmi, QDataStream& stream, const RecordContext& context)
{
    using namespace ParameterFileCharts;
    if (!context.TargetAtLeast(109))
        return true;
    ProjectScreens* screens = ProjectScreens::Instance();
    const int trendCharts = screens->TrendBuffers(hmi, ObjectTypeNumber::TrendChart).size();
    const QList<StcTrendBuffer*> charts = screens->TrendBuffers(hmi, ObjectTypeNumber::XYTrendChart);
    stream << qint32(charts.size());
    for (int j = 0; j < charts.size(); ++j) {
        StcTrendBuffer& b = *charts.at(j);
        b.bufferIndex = qint16(trendCharts + j);
        // Extra curves are dropped here, not refused as in WriteTrendCharts: a chart of eight
        // writes count 6 and six curves. The count written and the loop below must use this same
        // value.
        const int curves = qMin(int(b.curveCount), MaxTrendCurves);
        stream << b.samplePeriod << qint8(curves) << b.recordsPerCurve << b.readTrigger << b.clearTrigger
               << b.readAutoReset << b.clearAutoReset;
        WriteTriggerTriples(stream, b, context);
        for (int c = 0; c < curves; ++c) {
            StcTrendCurve& curve = b.curves[c];
            // The x register and the value register share the curve's one data type, hence also
            // its radix.
            WriteValueTriple(stream, curve.dataType, curve.xAddr, curve.xTriple, context);
            WriteValueTriple(stream, curve.dataType, curve.valueAddr, curve.valueTriple, context);
        }
    }
    return true;
}

// The count is checked before anything is streamed or numbered, so a refused project leaves the
// displays' buffer numbers untouched. The version test is left to the caller,
// ParameterFile::Write.
bool ParameterFile::WriteBarBuffers(HMI& hmi, QDataStream& stream, const RecordContext& context)
{
    using namespace ParameterFileCharts;
    const QList<StcBarBuffer*> displays = ProjectScreens::Instance()->BarBuffers(hmi);
    if (displays.size() > StcBarBuffer::MaxBuffers) {
        // a wrapped number would show another display's bars
        context.Warn(HMI::tr("数据群组显示有 %1 个，超过 %2 个，无法正常编译。")
                         .arg(displays.size())
                         .arg(StcBarBuffer::MaxBuffers));
        return false;
    }
    stream << qint32(displays.size());
    for (int i = 0; i < displays.size(); ++i) {
        StcBarBuffer& b = *displays.at(i);
        b.barBufferNo = quint8(i);
        const int bars = b.Bars();
        // The number of bars goes out twice, as a byte and as the 32-bit count in front of the
        // start triples. The loop below has to write exactly that many.
        stream << b.readTriggerAutoReset << b.clearTriggerAutoReset << qint8(b.Values()) << qint8(bars)
               << qint32(bars);
        for (int j = 0; j < bars; ++j)
            WriteValueTriple(stream, b.dataType, b.readStartAddr[size_t(j)], b.readStartTriple[size_t(j)], context);
        b.readTriggerTriple = context.Triple(DataType_Bool, 10, b.readTriggerAddr);
        b.clearTriggerTriple = context.Triple(DataType_Bool, 10, b.clearTriggerAddr);
        stream << b.readTriggerTriple << b.clearTriggerTriple;
    }
    return true;
}
