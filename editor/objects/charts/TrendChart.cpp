/*
 * Holds the trend chart's defaults, its register table, its stored form and its output for the
 * panel. Record reads projects of different ages into the same fields, converting the older single
 * data type and register into values per curve. Those fields then feed the preview that paint
 * draws and the record that CompileToPanel writes in one of two layouts, chosen by the target
 * version. The cursor registers are derived from the first one and the curves' data types, so they
 * depend on both being set beforehand.
 */
#include "charts/TrendChart.h"

#include "charts/ChartAddressRows.h"
#include "charts/ChartPanelRecord.h"
#include "charts/ChartRecordRows.h"
#include "RecordContext.h"
#include "Utility.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QPainter>

namespace TrendChartRecord {

constexpr qint8 Kind = 10;

// The older panels' curve style: markers and lines, markers, lines, neither.
qint8 StyleCode(bool points, bool lines)
{
    // WriteRecordOld compares the result with 1, markers only, so the two must be changed
    // together.
    return points ? (lines ? 0 : 1) : (lines ? 2 : 3);
}

} // namespace TrendChartRecord

TrendChartData::TrendChartData()
    : ChartCursor("1")
{
    readAddr = ChartDefaults::PanelAddr(false, QStringLiteral("0.0"));
    clearAddr = ChartDefaults::PanelAddr(false, QStringLiteral("0.1"));
    xRangeAddr = ChartDefaults::PanelAddr(true, QStringLiteral("2"));
    // All curves start on the same register and differ only in colour.
    for (int i = 0; i < MaxCurves; ++i) {
        curves[i].valueAddr = ChartDefaults::PanelAddr(true, QStringLiteral("5"));
        curves[i].pen.colour = ChartDefaults::CurveColour(i);
    }
}

QList<quint8> TrendChartData::CurveDataTypes() const
{
    QList<quint8> types;
    // The second limit keeps the index inside the array when the count is larger than it.
    for (int i = 0; i < curveCount && i < MaxCurves; ++i)
        types << curves[i].dataType;
    return types;
}

void TrendChartData::UpdateCursorAddr(const StcAddr& first)
{
    // With a count outside 1 to MaxCurves the registers are left unchanged; otherwise one data
    // type per curve in use goes to FollowFirst, three for a count of 3.
    if (curveCount < 1 || curveCount > MaxCurves)
        return;
    FollowFirst(first, CurveDataTypes());
}

// Collects every problem instead of stopping at the first; an empty list means none was found.
QStringList TrendChartData::CheckProperties() const
{
    QStringList problems;
    if (!drawPointSign && !drawConnectLine)
        problems << QCoreApplication::translate("TrendChart",
                                                "[画点标记]和[画连接线]功能都未勾选，无法绘制曲线。");
    // A line needs two points, so a single record without markers would show nothing.
    if (!drawPointSign && quint32(recordsPerCurve) < 2)
        problems << QCoreApplication::translate("TrendChart", "[单条曲线记录数]小于2。");
    if (conditions.showGradeCtrl.enable && conditions.showGradeCtrl.userLevel == 0)
        problems << QCoreApplication::translate("TrendChart", "开启[权限控制]但未设置权限。");
    return problems;
}

TrendChart::TrendChart(const QRectF& rect, QGraphicsItem* parent)
    : ObjectClass(rect, parent)
{
    SetBrushColor(ChartDefaults::AreaColour());
}

const AddressTable<TrendChartData>& TrendChart::Addresses()
{
    using Data = TrendChartData;
    using Row = AddressRow<Data>;
    using namespace AddressRows;
    // The closing list sets the order by position: rows 0 and 1 are the triggers, 2 the X range, 3
    // and 4 the Y limits, 5 the display condition, while ListAt(0) is the curves and ListAt(1) the
    // cursor registers. A row inserted above shifts these numbers, so the list must be adjusted
    // with it. The range rows apply only while their adjust flag is set.
    static const AddressTable<Data> table(
        {ChartAddressRows::Triggers<Data>(),
         {NamedApart(Row{QT_TRANSLATE_NOOP("AddressRoles", "-X轴范围地址"),
                         [](Data& d) -> StcAddr& { return d.xRangeAddr; }, true,
                         [](const Data& d) { return PanelRead{d.xRangeDataType, 10}; },
                         [](const Data& d, const AddressWalk&) { return d.adjustXRange; }, nullptr, XRangeSlot, "", ""},
                     QT_TRANSLATE_NOOP("AddressRoles", "-X轴-范围地址")),
          NamedApart(Row{QT_TRANSLATE_NOOP("AddressRoles", "-Y轴范围最小值地址"),
                         [](Data& d) -> StcAddr& { return d.yAxis.minAddr; }, true,
                         [](const Data& d) { return WordRead(d.yAxis.dataType); },
                         [](const Data& d, const AddressWalk&) { return d.yAxis.adjustRange; }, nullptr, YMinSlot, "", ""},
                     QT_TRANSLATE_NOOP("AddressRoles", "-Y轴-最小值地址")),
          NamedApart(Row{QT_TRANSLATE_NOOP("AddressRoles", "-Y轴范围最大值地址"),
                         [](Data& d) -> StcAddr& { return d.yAxis.maxAddr; }, true,
                         [](const Data& d) { return WordRead(d.yAxis.dataType); },
                         [](const Data& d, const AddressWalk&) { return d.yAxis.adjustRange; }, nullptr, YMaxSlot, "", ""},
                     QT_TRANSLATE_NOOP("AddressRoles", "-Y轴-最大值地址")),
          DisplayCondition<Data>()}},
        {ChartAddressRows::CurveRegisters<Data, ChartAddressRows::CurveRegister::Value>(-1),
         ChartAddressRows::CursorRegisters<Data>(CursorSlot)},
        // triggers, cursor registers, axes, curves, display condition
        {0, 1, AddressTable<Data>::ListAt(1), 2, 3, 4, AddressTable<Data>::ListAt(0), 5});
    return table;
}

const RecordLayout<TrendChart>& TrendChart::Record()
{
    using Layout = RecordLayout<TrendChart>;
    using T = TrendChart;
    using Y = ChartValueAxis;
    // Projects before V109T03 kept one data type and one register for all
    // curves, which took consecutive registers, and one cursor register.
    const auto commonType = Layout::Custom(nullptr, [](QDataStream& s, T& t, const RecordContext&) {
        qint8 type = 0;
        s >> type;
        // The type is given to every curve, and it has to be read before commonAddress, which
        // takes its step from curve 0.
        for (StcTrendCurve& curve : t.curves)
            curve.dataType = quint8(type);
        return true;
    });
    const auto commonAddress = Layout::Custom(nullptr, [](QDataStream& s, T& t, const RecordContext& context) {
        StcAddr first;
        first.LoadFromStream(s, context);
        bool number = false;
        const int start = first.addrText.toInt(&number);
        const int words = Utility::GetRegCount(t.curves[0].dataType);
        // Runs over all curves because the curve count comes later in the record. With first
        // register 100 and a type of 2 registers, the curves get 100, 102 and 104. Curve 0 keeps
        // the text as read; for the others, a text that is no whole number counts as 0.
        for (int i = 0; i < MaxCurves; ++i) {
            t.curves[i].valueAddr = first;
            if (i > 0)
                t.curves[i].valueAddr.addrText = QString::number((number ? start : 0) + i * words);
        }
        return true;
    });
    // The older records hold the period in one byte and no record count, so recordsPerCurve keeps
    // the value it had.
    const auto oldPeriod = Layout::Custom(nullptr, [](QDataStream& s, T& t, const RecordContext&) {
        quint8 period = 0;
        s >> period;
        t.samplePeriod = period;
        return true;
    });
    const auto skippedFlag = Layout::Custom(nullptr, [](QDataStream& s, T&, const RecordContext&) {
        // The value is not used, but it must be read so that the following fields are taken from
        // the right place in the stream.
        bool unused = false;
        s >> unused;
        return true;
    });
    // Type and register of each curve stand together in the newer part at the end of the record,
    // apart from the pens, which all versions store in the shared part.
    static const RecordLayout<StcTrendCurve> curveRegister = {
        RecordLayout<StcTrendCurve>::Value(&StcTrendCurve::dataType),
        RecordLayout<StcTrendCurve>::Value(&StcTrendCurve::valueAddr),
    };
    // The order of the entries is the order in the project file, so moving one makes existing
    // projects unreadable. The Before entries stand exactly where the older files have their
    // field, and their functions only read.
    static const Layout layout = {
        ObjectRecord::HeadRecord<T>(),
        Layout::Value(&T::m_Brush),
        Layout::Value(&T::bgTransparency),
        Layout::Value(&T::curveBgBrush),
        commonType.Before("V109T03"),
        Layout::Value(&T::readAddr),
        Layout::Value(&T::readAutoReset),
        commonAddress.Before("V109T03"),
        Layout::Value(&T::clearAddr),
        Layout::Value(&T::clearAutoReset),
        Layout::Value(&T::curveCount),
        Layout{Layout::Value(&T::samplePeriod), Layout::Value(&T::recordsPerCurve)}.Since("V109T03"),
        oldPeriod.Before("V109T03"),
        Layout::Value(&T::xRange),
        Layout::Value(&T::adjustXRange),
        Layout::Value(&T::xRangeAddr),
        skippedFlag.Before("V109T03"),
        Layout::Value(&T::drawPointSign),
        Layout::Value(&T::drawConnectLine),
        Layout::Value(&T::enCursorX),
        Layout::Value(&T::cursorColor),
        Layout{Layout::Each(&T::cursorDataType), Layout::Each(&T::cursorWriteAddr)}.Since("V109T03"),
        Layout::Value([](auto& t) -> auto& { return t.cursorWriteAddr[0]; }).Before("V109T03"),
        ChartRecordRows::TimeScale<T>(),
        ChartRecordRows::ValueScale<T>(),
        Layout::Value(&T::yAxis, &Y::adjustRange),
        Layout::Value(&T::yAxis, &Y::minAddr),
        Layout::Value(&T::yAxis, &Y::totalDigits),
        Layout::Value(&T::yAxis, &Y::fracDigits),
        ChartRecordRows::ValueUnit<T>(),
        Layout::Each(&T::curves, &StcTrendCurve::pen),
        Layout::Block(ObjectConditions::DisplayRecord(), &T::conditions),
        Layout{
            Layout::Value(&T::showScrollBar),
            Layout::Value(&T::readTrigger),
            Layout::Value(&T::clearTrigger),
            Layout::Value(&T::xPattern),
            Layout::Value(&T::timeFormat),
            Layout::Value(&T::dateFormat),
            Layout::Value(&T::xRangeDataType),
            Layout::Value(&T::yAxis, &Y::dataType),
            Layout::Value(&T::yAxis, &Y::maxAddr),
            Layout::EachBlock(&T::curves, curveRegister),
        }
            .Since("V109T03")
            .Otherwise([](T& t, const RecordContext&) {
                // the older panels sampled on both triggers, against the sample number
                t.showScrollBar = false;
                t.readTrigger = true;
                t.clearTrigger = true;
                t.xPattern = 0;
                // The older record holds just the first cursor register. The count and the common
                // data type have been read by now, so the others can be derived from it; the
                // argument is itself entry 0 of the array being filled.
                t.UpdateCursorAddr(t.cursorWriteAddr[0]);
            }),
        Layout::Marker(ObjectRecord::EndMarker),
    };
    return layout;
}

void TrendChart::AddOwnOperations(ObjectType& operations)
{
    // The conversion to the buffer base may shift the pointer, so the item has to be cast to
    // TrendChart first. The cast is unchecked and holds only for items of this type.
    operations.trendBuffer = [](QGraphicsItem* item) -> StcTrendBuffer* { return static_cast<TrendChart*>(item); };
}

ChartPreview TrendChart::Preview() const
{
    ChartPreview preview(ChartPreview::Trend, *this, yAxis);
    preview.axisBackground = m_Brush;
    preview.gridBackground = curveBgBrush;
    preview.scrollBar = showScrollBar;
    preview.showScaleX = showScaleX;
    preview.showScaleLabX = showScaleLabX;
    preview.xMarkFontSize = scaleXMarkFontSize;
    preview.numMajorScaleX = numMajorScaleX;
    preview.numMinorScaleX = numMinorScaleX;
    preview.xPattern = xPattern;
    preview.xRangeSeconds = xRange;
    preview.adjustX = adjustXRange;
    preview.timeFormat = timeFormat;
    preview.dateFormat = dateFormat;
    // The time is taken anew for each preview, and paint builds one each time, so the time labels
    // move on with every repaint.
    preview.now = QDateTime::currentDateTime();
    return preview;
}

void TrendChart::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    Preview().Paint(painter, GetLocalRect(), GetWidth());
}

int TrendChart::CompileToPanel(QDataStream& s, const RecordContext& context) const
{
    // Targets from 109 on get the newer layout, lower ones the older.
    if (context.TargetAtLeast(109))
        WriteRecordV109(s, context);
    else
        WriteRecordOld(s, context);
    return 0;
}

void TrendChart::WriteRecordV109(QDataStream& s, const RecordContext& context) const
{
    const AddressTable<TrendChartData>& table = Addresses();
    // The count is written as it is, but the loops stop at MaxCurves; count and entries agree only
    // while curveCount does not exceed MaxCurves.
    const int n = curveCount;
    ChartPanelRecord::WriteHead(s, TrendChartRecord::Kind, *this, conditions, context);
    // The stream writes each value in the width of its type, so the casts here and below belong to
    // the format and cannot be dropped. The same goes for the order of the fields.
    s << bufferIndex << AxisAreaColour(m_Brush) << curveBgBrush.color() << showScrollBar << enCursorX << scaleColor
      << gridColor << xPattern << qint8(numMajorScaleX) << qint8(numMinorScaleX) << showGridX << showScaleX
      << showScaleLabX << timeFormat << dateFormat << ChartValueAxis::MarkFont(scaleXMarkFontSize) << adjustXRange
      << qint16(xRange) << table.PanelForm(*this, XRangeSlot, context);
    s << qint8(yAxis.numMajorScale) << qint8(yAxis.numMinorScale) << showGridY << yAxis.showScale << yAxis.showScaleLab
      << yAxis.MarkFont() << yAxis.unit << qint8(yAxis.totalDigits) << qint8(yAxis.fracDigits) << yAxis.adjustRange
      << double(yAxis.minValue) << double(yAxis.maxValue) << table.PanelForm(*this, YMinSlot, context)
      << table.PanelForm(*this, YMaxSlot, context);
    s << drawPointSign << drawConnectLine << qint8(n);
    for (int i = 0; i < n && i < MaxCurves; ++i)
        s << curves[i].pen.GetPen() << curves[i].pen.fill;
    s << cursorColor;
    // The cursor registers are written even with the cursor off; the enCursorX flag further up
    // tells which case it is.
    for (int i = 0; i < n && i < MaxCurves; ++i)
        s << table.PanelForm(*this, CursorSlot, i, context);
}

void TrendChart::WriteRecordOld(QDataStream& s, const RecordContext& context) const
{
    const qint8 style = TrendChartRecord::StyleCode(drawPointSign, drawConnectLine);
    ChartPanelRecord::WriteHead(s, TrendChartRecord::Kind, *this, conditions, context);
    s << bufferIndex << AxisAreaColour(m_Brush) << curveBgBrush.color() << false << style << scaleColor << gridColor;
    QVector<double> xTicks;
    QVector<QString> xLabels;
    // The upper end comes first, then the lower: the X axis runs from 0 to xRange. The ticks and
    // labels come back in the two vectors.
    ChartPanelRecord::AxisTicks(xRange, 0, numMajorScaleX, xTicks, xLabels);
    s << xTicks << xLabels << qint8(numMajorScaleX) << qint8(numMinorScaleX) << showScaleLabX;
    // The font follows only if the label flag just written is true, so a reader can tell from the
    // flag what comes next.
    if (showScaleLabX)
        s << ChartValueAxis::MarkFont(scaleXMarkFontSize);
    s << showScaleX << showGridX;
    // Equal limits leave no range to divide into ticks; the record then holds just the false flag
    // in place of the whole Y block.
    const bool yBlock = yAxis.maxValue != yAxis.minValue;
    s << yBlock;
    if (yBlock) {
        QVector<double> yTicks;
        QVector<QString> yLabels;
        ChartPanelRecord::AxisTicks(yAxis.maxValue, yAxis.minValue, yAxis.numMajorScale, yTicks, yLabels);
        s << yTicks << yLabels << qint8(yAxis.numMajorScale) << qint8(yAxis.numMinorScale) << yAxis.showScaleLab;
        if (yAxis.showScaleLab) {
            s << yAxis.MarkFont();
            // Version 102 gets no unit field at all. The other older targets get a flag, and the
            // text only when it is not empty.
            if (!context.TargetIs(102)) {
                s << !yAxis.unit.isEmpty();
                if (!yAxis.unit.isEmpty())
                    s << yAxis.unit;
            }
        }
        s << yAxis.showScale << showGridY << double(yAxis.minValue) << double(yAxis.maxValue);
    }
    s << qint8(curveCount);
    for (int i = 0; i < curveCount && i < MaxCurves; ++i) {
        QPen pen = curves[i].pen.GetPen();
        // Applies to markers without lines. The pen is a copy, so the curve keeps its own width;
        // the value stays above 0 because Qt treats a pen of width 0 as a cosmetic line one pixel
        // wide.
        if (style == 1)
            pen.setWidthF(0.0001);
        s << pen << curves[i].pen.fill;
        // Unlike the newer layout, this one adds a fill colour after a true flag: the curve's own
        // colour with alpha 100 of 255, about 39 percent opaque.
        if (curves[i].pen.fill) {
            QColor fill = curves[i].pen.colour;
            fill.setAlpha(100);
            s << fill;
        }
    }
}
