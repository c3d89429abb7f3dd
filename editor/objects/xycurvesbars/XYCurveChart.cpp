/*
 * Builds the XY curve chart's address table, its stored record, its canvas drawing and its panel
 * record, all from the one XYCurveChartData the object inherits. The address rows, the record and
 * the panel writer must agree on how points are numbered: one running index goes through the
 * points of curve 0, then curve 1 and so on. PointAt turns that index back into a curve and a
 * point, and CompileToPanel counts it up while writing. Reading a stored record and compiling both
 * refuse curves that do not hold together, the first by returning false, the second through
 * CurvesFault before any byte goes out.
 */
#include "xycurvesbars/XYCurveChart.h"

#include "charts/ChartAddressRows.h"
#include "charts/ChartPanelRecord.h"
#include "charts/XYChartRecord.h"
#include "RecordContext.h"
#include "Utility.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QPainter>

namespace XYCurveChartRecord {

// The object kind that CompileToPanel puts in the head of the panel record.
constexpr qint8 Kind = 19;
// The least a stored point takes: two address records.
constexpr qint64 PointBytes = 26;

// The points of curve `i` that have both registers: a damaged curve may
// hold lists of two lengths.
int PointsOf(const XYCurveChartData& d, int i)
{
    // The shorter list decides, so an index below the result is valid in both xAddrs and yAddrs.
    const StcXYCurve& c = d.curves[size_t(i)];
    return int(qMin(c.xAddrs.size(), c.yAddrs.size()));
}

// The curve and point of entry `index` of the points of every curve in
// use, in curve order; false past the last.
bool PointAt(const XYCurveChartData& d, int index, int& curve, int& point)
{
    // With curves of 3 and 2 points, entry 4 is not below 3, so it becomes 1 and lands on curve 1,
    // point 1. On false, curve and point stay as the caller set them. The row callbacks that
    // ignore the result therefore need an index below PointCount.
    for (int i = 0; i < d.numCurves && i < StcXYCurves::MaxCurves; ++i) {
        const int size = PointsOf(d, i);
        if (index < size) {
            curve = i;
            point = index;
            return true;
        }
        index -= size;
    }
    return false;
}

// Uses the same curve bounds and the same PointsOf as PointAt. If the two differed, indexes below
// the count would resolve to no point or to the wrong one. A negative numCurves gives 0.
int PointCount(const XYCurveChartData& d)
{
    int count = 0;
    for (int i = 0; i < d.numCurves && i < StcXYCurves::MaxCurves; ++i)
        count += PointsOf(d, i);
    return count;
}

// One template makes both point rows, so entry n of the X row and entry n of the Y row are the
// same point of the same curve. CompileToPanel relies on that when it writes the pair with a
// single index.
template<bool x>
AddressListRow<XYCurveChartData> Points()
{
    using Data = XYCurveChartData;
    AddressListRow<Data> row{QT_TRANSLATE_NOOP("AddressRoles", "-曲线"), "",
                             &PointCount,
                             [](Data& d, int index) -> StcAddr& {
                                 int curve = 0, point = 0;
                                 PointAt(d, index, curve, point);
                                 StcXYCurve& c = d.curves[size_t(curve)];
                                 return x ? c.xAddrs[size_t(point)] : c.yAddrs[size_t(point)];
                             },
                             // the collection reads the points in tables of their own (V109);
                             // the curves count up to the first one whose points do not hold
                             [](const Data& d, int index, const AddressWalk& walk) {
                                 int curve = 0, point = 0;
                                 // PointAt also fills in curve here, which the loop below needs as
                                 // its upper end.
                                 if (walk.walker == AddressWalk::Collection || !PointAt(d, index, curve, point))
                                     return false;
                                 // With curve 1 invalid, the points of curve 0 still count, while
                                 // those of curves 1, 2 and later do not, even where they are
                                 // sound themselves.
                                 for (int c = 0; c <= curve; ++c) {
                                     if (!d.IsCurveValid(c))
                                         return false;
                                 }
                                 return true;
                             },
                             x ? XYCurveChart::XPointSlot : XYCurveChart::YPointSlot};
    // A curve's points are edited together in the chart's dialog; each
    // point's X register is shown beside its Y register.
    row.readOnlyInTable = true;
    row.pairedWithNext = x;
    row.roleOf = [](const Data& d, int index, const AddressWalk&) {
        int curve = 0, point = 0;
        PointAt(d, index, curve, point);
        return ChartAddressRows::CurveRole(curve, x ? ChartAddressRows::XRole : ChartAddressRows::YRole);
    };
    // The width of a read follows the data type of the curve that owns the point, so one row can
    // mix entries of different sizes.
    row.readOf = [](const Data& d, int index) {
        int curve = 0, point = 0;
        PointAt(d, index, curve, point);
        return AddressRows::WordRead(d.curves[size_t(curve)].dataType);
    };
    return row;
}

} // namespace XYCurveChartRecord

// Every curve starts on the same registers, with X and Y next to each other: point 0 takes 10 and
// 11, point 1 takes 12 and 13. The loop runs to the default point count and indexes both lists
// directly, so a fresh StcXYCurve must already hold lists of that length. Only the pen colour
// differs from curve to curve.
XYCurveChartData::XYCurveChartData()
    : ctrlAddr(ChartDefaults::PanelAddr(true, QStringLiteral("0")))
{
    for (int i = 0; i < MaxCurves; ++i) {
        StcXYCurve& curve = curves[size_t(i)];
        for (int j = 0; j < curve.points; ++j) {
            curve.xAddrs[size_t(j)] = ChartDefaults::PanelAddr(true, QString::number(10 + 2 * j));
            curve.yAddrs[size_t(j)] = ChartDefaults::PanelAddr(true, QString::number(11 + 2 * j));
        }
        curve.pen.colour = ChartDefaults::CurveColour(i);
    }
}

XYCurveChart::XYCurveChart(const QRectF& rect, QGraphicsItem* parent)
    : ObjectClass(rect, parent)
{
    // The axis area's colour is kept in the object's brush and not in XYCurveChartData, so its
    // default is set here and not in the data's constructor.
    SetBrushColor(ChartDefaults::AreaColour());
}

// The table is built on the first call and shared by all charts. Its rows hold no chart and get
// the data passed in. The last list sets the walking order by row position: rows 0 to 4 are the
// control word and the axis limits, then come the point lists, and row 5, the display condition,
// ends the walk. Adding a fixed row before the condition shifts these numbers.
const AddressTable<XYCurveChartData>& XYCurveChart::Addresses()
{
    using Data = XYCurveChartData;
    using Row = AddressRow<Data>;
    using namespace AddressRows;
    // the panel has XY curve charts from V109 on
    static const AddressTable<Data> table(
        {{Row{QT_TRANSLATE_NOOP("AddressRoles", "-控制地址"), [](Data& d) -> StcAddr& { return d.ctrlAddr; }, true,
              [](const Data&) { return WordRead(DataType_UInt16); },
              [](const Data& d, const AddressWalk& walk) {
                  // A periodic chart has no use for the control word, so the row drops out for
                  // every walker. On request, only the collection also asks for the target
                  // version: below V109 it skips the word, while other walkers still see it.
                  return !d.autoUpdate && (walk.walker != AddressWalk::Collection || walk.TargetAtLeast(109));
              },
              nullptr, CtrlSlot, "editCtrlAddr", QT_TRANSLATE_NOOP("AddressRoles", "控制地址"),
              // read for the request, written back when it is done
              [](const Data&, const AddressWalk&) {
                  return QList<AddressUse>{AddressUse{AddressUse::Read, 1, false},
                                           AddressUse{AddressUse::Write, 1, false}};
              }},
          XYChartRecord::RangeRow<Data, &Data::xAxis, false>(QT_TRANSLATE_NOOP("AddressRoles", "-X轴最小值地址"), XMinSlot),
          XYChartRecord::RangeRow<Data, &Data::xAxis, true>(QT_TRANSLATE_NOOP("AddressRoles", "-X轴最大值地址"), XMaxSlot),
          XYChartRecord::RangeRow<Data, &Data::yAxis, false>(QT_TRANSLATE_NOOP("AddressRoles", "-Y轴最小值地址"), YMinSlot),
          XYChartRecord::RangeRow<Data, &Data::yAxis, true>(QT_TRANSLATE_NOOP("AddressRoles", "-Y轴最大值地址"), YMaxSlot),
          DisplayCondition<Data>()}},
        {XYCurveChartRecord::Points<true>(), XYCurveChartRecord::Points<false>()},
        // control, axes, each point's X and Y registers, display condition
        {0, 1, 2, 3, 4, AddressTable<Data>::ListAt(0), 5});
    return table;
}

// The order of the layout entries is the order of the bytes in the stored record, and the two
// curve functions must mirror each other field by field. Moving or retyping an entry makes
// existing records unreadable.
const RecordLayout<XYCurveChart>& XYCurveChart::Record()
{
    using Layout = RecordLayout<XYCurveChart>;
    using T = XYCurveChart;
    // Curves in use, each with its point count, its points (X and Y record
    // side by side) and its pen. A record always holds whole curves: a
    // count out of 0..6 or of 1..1000 points is a damaged record.
    const auto curves = Layout::Custom(
        [](QDataStream& s, const T& t) {
            // The count is clamped so that it always matches the curves that follow: 9 is written
            // as 6, and -1 as 0 with no curves.
            const int count = qBound(0, int(t.numCurves), int(MaxCurves));
            s << qint16(count);
            for (int i = 0; i < count; ++i) {
                const StcXYCurve& c = t.curves[size_t(i)];
                // The longer list sets the count, and the shorter one is filled up with default
                // addresses. The record thus holds exactly as many pairs as it announces.
                const int points = int(qMax(c.xAddrs.size(), c.yAddrs.size()));
                s << qint16(points) << c.diffAddr << qint8(c.dataType);
                for (int j = 0; j < points; ++j) {
                    (size_t(j) < c.xAddrs.size() ? c.xAddrs[size_t(j)] : StcAddr()).SaveToStream(s);
                    (size_t(j) < c.yAddrs.size() ? c.yAddrs[size_t(j)] : StcAddr()).SaveToStream(s);
                }
                c.pen.SaveToStream(s);
            }
        },
        [](QDataStream& s, T& t, const RecordContext& context) {
            qint16 count = 0;
            s >> count;
            if (s.status() != QDataStream::Ok || count < 0 || count > MaxCurves)
                return false;
            t.numCurves = count;
            for (int i = 0; i < count; ++i) {
                qint16 points = 0;
                bool diff = false;
                qint8 type = 0;
                s >> points >> diff >> type;
                // The size is tested before the lists are resized, so a damaged count cannot ask
                // for more points than the stream can supply. For example, 1000 points need 26000
                // bytes still to come.
                if (s.status() != QDataStream::Ok || points < 1 || points > MaxPoints
                    || s.device()->bytesAvailable() < points * XYCurveChartRecord::PointBytes)
                    return false;
                // The lists are sized before the loop below indexes them.
                t.SetPointCount(i, points);
                StcXYCurve& c = t.curves[size_t(i)];
                c.diffAddr = diff;
                c.dataType = quint8(type);
                for (int j = 0; j < points; ++j) {
                    c.xAddrs[size_t(j)].LoadFromStream(s, context);
                    c.yAddrs[size_t(j)].LoadFromStream(s, context);
                }
                c.pen.LoadFromStream(s);
            }
            // Covers the addresses and pens read since the last test. QDataStream keeps its first
            // error, so one look at the end is enough.
            return s.status() == QDataStream::Ok;
        });
    static const Layout layout = {
        ObjectRecord::HeadRecord<T>(),
        Layout::Value(&T::autoUpdate),
        Layout::Value(&T::singleReadIndex),
        Layout::Value(&T::samplePeriod),
        Layout::Value(&T::ctrlAddr),
        curves,
        XYChartRecord::AxesRecord<T>(),
        Layout::Value(&T::m_Brush),
        XYChartRecord::LookRecord<T>(),
        Layout::Block(ObjectConditions::DisplayRecord(), &T::conditions),
        Layout::Marker(ObjectRecord::EndMarker),
    };
    return layout;
}

void XYCurveChart::AddOwnOperations(ObjectType& operations)
{
    // The cast is unchecked, so the operation may only be called with an XYCurveChart item.
    // Converting to StcXYCurves then gives the curve part of its data.
    operations.xyCurves = [](QGraphicsItem* item) -> StcXYCurves* { return static_cast<XYCurveChart*>(item); };
}

ChartPreview XYCurveChart::Preview() const
{
    return XYChartRecord::Preview(*this, m_Brush);
}

void XYCurveChart::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // The preview is made anew on each paint, so it follows the current properties without a cache
    // to refresh.
    Preview().Paint(painter, GetLocalRect(), GetWidth());
}

QString XYCurveChart::CurvesFault() const
{
    // The object number is padded to four digits, so number 7 shows as 0007 after the type's
    // prefix.
    const QString name = DisplayName() + QLatin1Char(' ') + ObjectTypeRegistry::WarningPrefix(Type)
                         + QStringLiteral("%1").arg(quint16(GetControlNo()), 4, 10, QLatin1Char('0'));
    // Tested first because the loop below uses the count as its bound for curve indexes. Only the
    // first fault found is reported.
    if (numCurves < 0 || numCurves > MaxCurves)
        return QCoreApplication::translate("XYCurveChart", "%1 : 曲线数目 %2 超出 0 到 6，无法正常编译。")
            .arg(name)
            .arg(numCurves);
    for (int i = 0; i < numCurves; ++i) {
        if (!IsCurveValid(i))
            return QCoreApplication::translate("XYCurveChart", "%1 : 曲线%2 相关参数错误，无法正常编译。")
                .arg(name)
                .arg(i);
    }
    return QString();
}

int XYCurveChart::CompileToPanel(QDataStream& s, const RecordContext& context) const
{
    using namespace XYCurveChartRecord;
    // An older target is no error: nothing is written and 0 is returned, as for a successful
    // write.
    if (!context.TargetAtLeast(109))
        return 0;
    // a record cut short would make the panel misread every object after it
    const QString fault = CurvesFault();
    // This comes before WriteHead, so a refused chart leaves the stream untouched.
    if (!fault.isEmpty()) {
        context.Warn(fault);
        return 1;
    }
    const AddressTable<XYCurveChartData>& table = Addresses();
    ChartPanelRecord::WriteHead(s, Kind, *this, conditions, context);
    // From here on, each value goes out in the width of its own type unless it is cast. Changing
    // the type of a member such as numCurves or points would therefore change the panel's format.
    s << autoUpdate << singleReadIndex << samplePeriod << table.PanelForm(*this, CtrlSlot, context) << numCurves;
    // Runs on across the curves without a reset, as PointAt expects: after a first curve of 3
    // points, the second curve starts at entry 3. This holds because CurvesFault has already
    // refused curves whose lists do not match their count.
    int entry = 0;
    for (int i = 0; i < numCurves; ++i) {
        const StcXYCurve& c = curves[size_t(i)];
        s << c.pen.GetPen() << c.pen.fill << c.points << c.diffAddr;
        for (int j = 0; j < c.points; ++j, ++entry)
            s << table.PanelForm(*this, XPointSlot, entry, context) << table.PanelForm(*this, YPointSlot, entry, context);
    }
    s << qint8(xAxis.numMajorScale) << qint8(xAxis.numMinorScale) << xAxis.showScale << xAxis.showScaleLab
      << xAxis.MarkFont() << xAxis.minValue << xAxis.maxValue << xAxis.adjustRange
      << table.PanelForm(*this, XMinSlot, context) << table.PanelForm(*this, XMaxSlot, context);
    // The Y axis carries its unit and digit counts between the font and the limits, which the X
    // axis does not, so the two blocks cannot share one writer as they stand.
    s << qint8(yAxis.numMajorScale) << qint8(yAxis.numMinorScale) << yAxis.showScale << yAxis.showScaleLab
      << yAxis.MarkFont() << yAxis.unit << qint8(yAxis.totalDigits) << qint8(yAxis.fracDigits) << yAxis.minValue
      << yAxis.maxValue << yAxis.adjustRange << table.PanelForm(*this, YMinSlot, context)
      << table.PanelForm(*this, YMaxSlot, context);
    s << AxisAreaColour(m_Brush) << curveBgColor << scaleColor << gridColor << showGridX << showGridY << drawPointSign
      << drawConnectLine;
    return 0;
}
