/*
 * Builds a chart from a record in a data stream and fills its curves from one trend buffer. The
 * constructor reads the whole record into locals and sets up axes and curves only once the stream
 * has proved good. From then on signalUpRealGraph reaches SlotGraphUpdate, which merely requests a
 * redraw. UpdateStep brings the axis ranges up to date and carries out a requested redraw, while
 * UpdatePlotData copies the samples into the curves.
 */
#include "charts/XYTrendChart.h"
#include "charts/KeptPens.h"
#include "charts/KeptCharts.h"

#include "GraphBuff.h"
#include "ObjectFactory.h"
#include "faces/KeptFonts.h"
#include "PanelLog.h"
#include "PanelServices.h"
#include "StreamRead.h"

#include <QDataStream>
#include <qcustomplot.h>

// Object kind 18.
[[maybe_unused]] static const bool s_XYTrendChartRegistered =
    ObjectFactory::Register(18, &KeptCharts::Make<XYTrendChart>, SIGNAL(signalUpRealGraph()), SLOT(SlotGraphUpdate()))
    && ObjectFactory::RegisterKeeper(&XYTrendChart::staticMetaObject, &KeptControls<XYTrendChart>::KeepKeepable);

namespace XYTrendChartData {

constexpr int MaxCurves = 6;

} // namespace XYTrendChartData

// An early return leaves m_CurveList empty, so UpdatePlotData has no curve to fill; ReadWhole is
// reached only after a complete record.
XYTrendChart::XYTrendChart(QDataStream& stream, const ObjectContext& context)
    : ChartPlot(context.parent, ObjectFactory::ReadPlace(stream))
    , m_Curves(context.services->curves)
{
    using StreamRead::Checked;
    MadeOn(context);
    if (!ReadDisplayCondition(stream))
        return;
    qint16 buffer = 0;
    qint8 count = 0, xMajor = 0, xMinor = 0, yMajor = 0, yMinor = 0, totalDigits = 0, decimals = 0;
    bool xTicks = false, xLabels = false, yTicks = false, yLabels = false;
    QFont xFont, yFont;
    qint32 xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    // The types and order of these locals are the record's layout: a wider or missing one would
    // shift every field after it.
    stream >> buffer >> count >> xMajor >> xMinor >> xTicks >> xLabels >> KeptFonts::Font(xFont) >> xMin >> xMax >> m_XFromRegisters
        >> m_XMinReg >> m_XMaxReg;
    stream >> yMajor >> yMinor >> yTicks >> yLabels >> KeptFonts::Font(yFont) >> m_Unit >> totalDigits >> decimals
        >> m_YFromRegisters >> yMin >> yMax >> m_YMinReg >> m_YMaxReg;
    QColor chart, plotArea, axisColour, gridColour;
    bool xGrid = false, yGrid = false, markers = false, lines = false;
    stream >> Checked(chart) >> Checked(plotArea) >> Checked(axisColour) >> Checked(gridColour) >> xGrid >> yGrid
        >> markers >> lines;
    if (stream.status() != QDataStream::Ok)
        return;
    // The count is a signed byte, so 0xFF arrives as -1 and is refused here, before it can size
    // the pen list.
    if (count < 0 || count > XYTrendChartData::MaxCurves) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    QVector<QPen> pens(count);
    for (int i = 0; i < count; ++i) {
        bool unused = false;
        // The flag after each pen is read only to bring the stream to the next pen.
        stream >> KeptPens::Pen(pens[i]) >> unused;
    }
    if (stream.status() != QDataStream::Ok)
        return;
    m_Buffer = quint16(buffer);
    m_TotalDigits = quint8(totalDigits);
    m_Decimals = quint8(decimals);
    // The record's ranges are kept because registers may move the live axes; SetBackAsRead returns
    // to these.
    m_XStart[0] = xMin;
    m_XStart[1] = xMax;
    m_YStart[0] = yMin;
    m_YStart[1] = yMax;

    SetAppearance(chart, plotArea);
    m_Plot->xAxis->setRange(xMin, xMax);
    m_Plot->xAxis->setTickLabels(true);
    m_Plot->xAxis->setSubTicks(false);
    m_Plot->xAxis->ticker()->setTickCount(xMajor);
    SetAxisStyle(m_Plot->xAxis, xTicks, xLabels, axisColour, xFont, xGrid, gridColour);
    InitYAxisTicker(yMin, yMax, yMajor, yMinor);
    SetAxisStyle(m_Plot->yAxis, yTicks, yLabels, axisColour, yFont, yGrid, gridColour);
    SetCurveStyle(count, markers, lines, pens);
    SetBcdCurves(m_Curves ? m_Curves->GetDataType(m_Buffer) : QVector<unsigned short>());
    ReadWhole();
}

void XYTrendChart::SetBackAsRead()
{
    m_Plot->xAxis->setRange(m_XStart[0], m_XStart[1]);
    InitYAxisTicker(m_YStart[0], m_YStart[1], 0, 0);
    SetBcdCurves(m_Curves ? m_Curves->GetDataType(m_Buffer) : QVector<unsigned short>());
}

// the canvas left keeps the curves for its next chart
XYTrendChart::~XYTrendChart() = default;

void XYTrendChart::SetCurveStyle(int count, bool markers, bool lines, const QVector<QPen>& pens)
{
    // Equal sizes keep pens[i] within the list for every curve made below.
    if (count != pens.size()) {
        qCDebug(lcScreens) << Q_FUNC_INFO << ": pen's number and curve's number are not equal.";
        return;
    }
    m_CurveList.clear();
    for (int i = 0; i < count; ++i) {
        QCPCurve* curve = m_Plot->NewCurve();
        SetPlottableStyle(curve, pens[i], markers, lines, false);
        m_CurveList.append(curve);
    }
}

void XYTrendChart::SlotGraphUpdate()
{
    RequestReplot();
}

void XYTrendChart::UpdateStep()
{
    // Both ranges are set before the redraw, so that a frame shows its points against the current
    // axes.
    UpdateXAxisRange();
    UpdateYAxisRange();
    RedrawIfRequested();
}

void XYTrendChart::UpdateXAxisRange()
{
    if (!m_XFromRegisters)
        return;
    double lo = 0, hi = 0;
    // The axis moves only when both ends could be read; otherwise it keeps its last range.
    const bool loRead = ReadNumber(m_XMinReg, lo);
    if (ReadNumber(m_XMaxReg, hi) && loRead)
        SetXAxisRange(lo, hi);
}

void XYTrendChart::UpdatePlotData()
{
    if (!m_Curves)
        return;
    // The smaller count bounds both sides: with 8 from the buffer and 6 curves made, indices 0 to
    // 5 are filled.
    const int count = qMin(int(m_Curves->GetDataNum(m_Buffer)), m_CurveList.size());
    for (int i = 0; i < count; ++i) {
        QVector<double> xs, ys;
        m_Curves->GetBuff(m_Buffer, quint8(i), xs, ys);
        // the X register has the Y register's data type
        BcdCurveFilter(i, xs, ys, true);
        SetPoints(m_CurveList[i], xs, ys);
    }
}
