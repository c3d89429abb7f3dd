/*
 * Implements the XY trend chart: its defaults, the table of the registers it uses, its project
 * record, its drawing in the editor and its panel record. Addresses() and Record() each build one
 * static description on first use and return it from then on. CompileToPanel takes the axis range
 * registers from that address table by slot, while the curves' own registers are not part of the
 * record it writes. Painting goes through Preview(), which is made from the current properties.
 */
#include "charts/XYTrendChart.h"

#include "charts/ChartAddressRows.h"
#include "charts/ChartPanelRecord.h"
#include "charts/XYChartRecord.h"
#include "RecordContext.h"

#include <QDataStream>
#include <QPainter>

namespace XYTrendChartRecord {

constexpr qint8 Kind = 18;

} // namespace XYTrendChartRecord

// Fills all MaxCurves entries and not just those in use, so a curve added later already has
// registers and a colour. Every curve starts with X register 10 and Y register 20; only the colour
// differs. The triggers get two different addresses, 0.0 for reading and 0.1 for clearing.
XYTrendChartData::XYTrendChartData()
{
    readAddr = ChartDefaults::PanelAddr(false, QStringLiteral("0.0"));
    clearAddr = ChartDefaults::PanelAddr(false, QStringLiteral("0.1"));
    for (int i = 0; i < MaxCurves; ++i) {
        curves[i].xAddr = ChartDefaults::PanelAddr(true, QStringLiteral("10"));
        curves[i].valueAddr = ChartDefaults::PanelAddr(true, QStringLiteral("20"));
        curves[i].pen.colour = ChartDefaults::CurveColour(i);
    }
}

XYTrendChart::XYTrendChart(const QRectF& rect, QGraphicsItem* parent)
    : ObjectClass(rect, parent)
{
    // The axis area is drawn with the object's own brush, which is no member of XYTrendChartData,
    // so its default has to be set here.
    SetBrushColor(ChartDefaults::AreaColour());
}

namespace {

// The curves' X registers, shown beside each curve's Y register.
AddressListRow<XYTrendChartData> XCurveRegisters()
{
    auto row = ChartAddressRows::CurveRegisters<XYTrendChartData, ChartAddressRows::CurveRegister::XYX>(-1);
    // Ties this list to the one after it, so in the table it has to stand directly before the Y
    // registers.
    row.pairedWithNext = true;
    return row;
}

} // namespace

// The numbers in the final list are row positions: 0 and 1 are the triggers, 2 to 5 the axis
// limits, 6 the display condition. A row inserted in between shifts them. Slots are counted
// separately, so XMinSlot is 0 although its row is 2. ListAt(0) names the X registers, which bring
// their paired Y registers along. A limit's register counts only while adjustRange is set for its
// axis.
const AddressTable<XYTrendChartData>& XYTrendChart::Addresses()
{
    using Data = XYTrendChartData;
    using Row = AddressRow<Data>;
    using namespace AddressRows;
    // the range registers follow their axis's data type
    static const AddressTable<Data> table(
        {ChartAddressRows::Triggers<Data>(QT_TRANSLATE_NOOP("AddressRoles", "-读取触发地址"),
                                          QT_TRANSLATE_NOOP("AddressRoles", "-清除触发地址")),
         {Row{QT_TRANSLATE_NOOP("AddressRoles", "-X轴最小值地址"), [](Data& d) -> StcAddr& { return d.xAxis.minAddr; },
              true, [](const Data& d) { return WordRead(d.xAxis.dataType); },
              [](const Data& d, const AddressWalk&) { return d.xAxis.adjustRange; }, nullptr, XMinSlot, "", ""},
          Row{QT_TRANSLATE_NOOP("AddressRoles", "-X轴最大值地址"), [](Data& d) -> StcAddr& { return d.xAxis.maxAddr; },
              true, [](const Data& d) { return WordRead(d.xAxis.dataType); },
              [](const Data& d, const AddressWalk&) { return d.xAxis.adjustRange; }, nullptr, XMaxSlot, "", ""},
          Row{QT_TRANSLATE_NOOP("AddressRoles", "-Y轴最小值地址"), [](Data& d) -> StcAddr& { return d.yAxis.minAddr; },
              true, [](const Data& d) { return WordRead(d.yAxis.dataType); },
              [](const Data& d, const AddressWalk&) { return d.yAxis.adjustRange; }, nullptr, YMinSlot, "", ""},
          Row{QT_TRANSLATE_NOOP("AddressRoles", "-Y轴最大值地址"), [](Data& d) -> StcAddr& { return d.yAxis.maxAddr; },
              true, [](const Data& d) { return WordRead(d.yAxis.dataType); },
              [](const Data& d, const AddressWalk&) { return d.yAxis.adjustRange; }, nullptr, YMaxSlot, "", ""},
          DisplayCondition<Data>()}},
        {XCurveRegisters(), ChartAddressRows::CurveRegisters<Data, ChartAddressRows::CurveRegister::XYY>(-1)},
        // triggers, axes, each curve's X and Y registers, display condition
        {0, 1, 2, 3, 4, 5, AddressTable<Data>::ListAt(0), 6});
    return table;
}

const RecordLayout<XYTrendChart>& XYTrendChart::Record()
{
    using Layout = RecordLayout<XYTrendChart>;
    using T = XYTrendChart;
    // A chart draws one to six curves: another count is a damaged record,
    // whose pens and registers the panel files could not hold.
    const auto curveCount = Layout::Custom([](QDataStream& s, const T& t) { s << t.curveCount; },
                                           [](QDataStream& s, T& t, const RecordContext&) {
                                               s >> t.curveCount;
                                               // Returning false rejects the record: a count of 0
                                               // or of MaxCurves + 1 fails, 1 and MaxCurves pass.
                                               return t.curveCount >= 1 && t.curveCount <= MaxCurves;
                                           });
    // One data type is stored per curve and serves both its X and its Y register.
    static const RecordLayout<StcTrendCurve> curve = {
        RecordLayout<StcTrendCurve>::Value(&StcTrendCurve::dataType),
        RecordLayout<StcTrendCurve>::Value(&StcTrendCurve::xAddr),
        RecordLayout<StcTrendCurve>::Value(&StcTrendCurve::valueAddr),
        RecordLayout<StcTrendCurve>::Value(&StcTrendCurve::pen),
    };
    // The order of the entries is the order in the project file, for writing and reading alike, so
    // moving one makes stored charts unreadable.
    static const Layout layout = {
        ObjectRecord::HeadRecord<T>(),
        Layout::Value(&T::samplePeriod),
        curveCount,
        Layout::Value(&T::recordsPerCurve),
        Layout::Value(&T::readTrigger),
        Layout::Value(&T::readAddr),
        Layout::Value(&T::readAutoReset),
        Layout::Value(&T::clearTrigger),
        Layout::Value(&T::clearAddr),
        Layout::Value(&T::clearAutoReset),
        Layout::EachBlock(&T::curves, curve),
        XYChartRecord::AxesRecord<T>(),
        Layout::Value(&T::m_Brush),
        XYChartRecord::LookRecord<T>(),
        Layout::Block(ObjectConditions::DisplayRecord(), &T::conditions),
        Layout::Marker(ObjectRecord::EndMarker),
    };
    return layout;
}

void XYTrendChart::AddOwnOperations(ObjectType& operations)
{
    // The cast goes through XYTrendChart so that the compiler can adjust the pointer to the
    // StcTrendBuffer base. It is unchecked: the item must be an XYTrendChart. The result points
    // into the item, which keeps ownership.
    operations.trendBuffer = [](QGraphicsItem* item) -> StcTrendBuffer* { return static_cast<XYTrendChart*>(item); };
}

ChartPreview XYTrendChart::Preview() const
{
    return XYChartRecord::Preview(*this, m_Brush);
}

void XYTrendChart::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // The preview is built anew for each paint, so changed properties show at the next repaint.
    Preview().Paint(painter, GetLocalRect(), GetWidth());
}

int XYTrendChart::CompileToPanel(QDataStream& s, const RecordContext& context) const
{
    // Older targets get no bytes at all, not even a head.
    if (!context.TargetAtLeast(109))
        return 0;
    const AddressTable<XYTrendChartData>& table = Addresses();
    ChartPanelRecord::WriteHead(s, XYTrendChartRecord::Kind, *this, conditions, context);
    // The stream carries no field names, so order and width are the format; the qint8 casts fix
    // the counts at one byte. bufferIndex links this record to the curve buffer in the Parameter
    // file.
    s << bufferIndex << qint8(curveCount) << qint8(xAxis.numMajorScale) << qint8(xAxis.numMinorScale) << xAxis.showScale
      << xAxis.showScaleLab << xAxis.MarkFont() << xAxis.minValue << xAxis.maxValue << xAxis.adjustRange
      << table.PanelForm(*this, XMinSlot, context) << table.PanelForm(*this, XMaxSlot, context);
    // Not the same sequence as the X axis: unit and digits are added, and adjustRange comes before
    // the limits instead of after them.
    s << qint8(yAxis.numMajorScale) << qint8(yAxis.numMinorScale) << yAxis.showScale << yAxis.showScaleLab << yAxis.MarkFont() << yAxis.unit
      << qint8(yAxis.totalDigits) << qint8(yAxis.fracDigits) << yAxis.adjustRange << yAxis.minValue << yAxis.maxValue
      << table.PanelForm(*this, YMinSlot, context) << table.PanelForm(*this, YMaxSlot, context);
    s << AxisAreaColour(m_Brush) << curveBgColor << scaleColor << gridColor << showGridX << showGridY << drawPointSign
      << drawConnectLine;
    // Writes as many pens as the count above announces, three for a curveCount of 3; the second
    // condition keeps the index inside the array.
    for (int i = 0; i < curveCount && i < MaxCurves; ++i)
        s << curves[i].pen.GetPen() << curves[i].pen.fill;
    return 0;
}
