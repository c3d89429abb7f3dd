#include "charts/XYCurveChart.h"
#include "charts/KeptPens.h"
#include "charts/KeptCharts.h"

#include "DataAccess.h"
#include "ObjectFactory.h"
#include "faces/KeptFonts.h"
#include "PanelLog.h"
#include "PanelServices.h"
#include "ScreenHost.h"
#include "StreamRead.h"

#include <QDataStream>
#include <QtEndian>
#include <qcustomplot.h>

// Object kind 19.
[[maybe_unused]] static const bool s_XYCurveChartRegistered =
    ObjectFactory::Register(19, &KeptCharts::Make<XYCurveChart>)
    && ObjectFactory::RegisterKeeper(&XYCurveChart::staticMetaObject, &KeptControls<XYCurveChart>::KeepKeepable);

namespace XYCurveChartData {

constexpr int MaxCurves = 6;
// Two register triples of three 16-bit words.
constexpr qint64 PointBytes = 12;

// A curve's points, each two register triples of three 16-bit words in
// the stream's byte order, read in one piece: word by word through the
// stream they cost more than the rest of the record. False, with the
// stream's status set, when the record ends before them.
bool ReadPoints(QDataStream& stream, QVector<XYCurveChart::Point>& curve, int count)
{
    QByteArray bytes(count * int(PointBytes), Qt::Uninitialized);
    if (stream.readRawData(bytes.data(), bytes.size()) != bytes.size()) {
        stream.setStatus(QDataStream::ReadPastEnd);
        return false;
    }
    const bool big = stream.byteOrder() == QDataStream::BigEndian;
    const auto* word = reinterpret_cast<const uchar*>(bytes.constData());
    const auto next = [&word, big] {
        const quint16 value = big ? qFromBigEndian<quint16>(word) : qFromLittleEndian<quint16>(word);
        word += 2;
        return value;
    };
    curve.resize(count);
    for (XYCurveChart::Point& point : curve) {
        for (StcRegTriple* triple : {&point.x, &point.y}) {
            triple->attribute = next();
            triple->address = next();
            triple->sendCode = next();
        }
    }
    return true;
}

} // namespace XYCurveChartData

XYCurveChart::XYCurveChart(QDataStream& stream, const ObjectContext& context)
    : ChartPlot(context.parent, ObjectFactory::ReadPlace(stream))
    , m_Host(context.services->host)
{
    using StreamRead::Checked;
    MadeOn(context);
    if (!ReadDisplayCondition(stream))
        return;
    qint16 count = 0;
    stream >> m_Auto >> m_SingleRead >> m_Period >> m_Trigger >> count;
    if (stream.status() != QDataStream::Ok)
        return;
    if (count < 0 || count > XYCurveChartData::MaxCurves) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    QVector<QPen> pens(count);
    m_Points.resize(count);
    for (int i = 0; i < count; ++i) {
        bool unusedFill = false, unusedDiff = false;
        quint16 points = 0;
        stream >> KeptPens::Pen(pens[i]) >> unusedFill >> points >> unusedDiff;
        if (stream.status() != QDataStream::Ok
            || stream.device()->bytesAvailable() < qint64(points) * XYCurveChartData::PointBytes) {
            stream.setStatus(QDataStream::ReadCorruptData);
            return;
        }
        if (!XYCurveChartData::ReadPoints(stream, m_Points[i], points))
            return;
    }
    qint8 xMajor = 0, xMinor = 0, yMajor = 0, yMinor = 0, totalDigits = 0, decimals = 0;
    bool xTicks = false, xLabels = false, yTicks = false, yLabels = false;
    QFont xFont, yFont;
    qint32 xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    stream >> xMajor >> xMinor >> xTicks >> xLabels >> KeptFonts::Font(xFont) >> xMin >> xMax >> m_XFromRegisters >> m_XMinReg
        >> m_XMaxReg;
    stream >> yMajor >> yMinor >> yTicks >> yLabels >> KeptFonts::Font(yFont) >> m_Unit >> totalDigits >> decimals >> yMin >> yMax
        >> m_YFromRegisters >> m_YMinReg >> m_YMaxReg;
    QColor chart, plotArea, axisColour, gridColour;
    bool xGrid = false, yGrid = false, markers = false, lines = false;
    stream >> Checked(chart) >> Checked(plotArea) >> Checked(axisColour) >> Checked(gridColour) >> xGrid >> yGrid
        >> markers >> lines;
    if (stream.status() != QDataStream::Ok)
        return;
    m_TotalDigits = quint8(totalDigits);
    m_Decimals = quint8(decimals);
    m_XStart[0] = xMin;
    m_XStart[1] = xMax;
    m_YStart[0] = yMin;
    m_YStart[1] = yMax;

    StepEveryTick();
    SetAppearance(chart, plotArea);
    m_Plot->xAxis->setRange(xMin, xMax);
    m_Plot->xAxis->setTickLabels(true);
    m_Plot->xAxis->setSubTicks(false);
    m_Plot->xAxis->ticker()->setTickCount(xMajor);
    SetAxisStyle(m_Plot->xAxis, xTicks, xLabels, axisColour, xFont, xGrid, gridColour);
    InitYAxisTicker(yMin, yMax, yMajor, yMinor);
    SetAxisStyle(m_Plot->yAxis, yTicks, yLabels, axisColour, yFont, yGrid, gridColour);
    SetCurveStyle(markers, lines, pens);
    // a curve is BCD by the X register of its first point
    QVector<quint16> attributes;
    for (const QVector<Point>& curve : qAsConst(m_Points))
        attributes << (curve.isEmpty() ? quint16(0) : curve.first().x.attribute);
    SetBcdCurves(attributes);
    ReadWhole();
}

bool XYCurveChart::ServedAlike(const ObjectContext& context) const
{
    return m_Host == context.services->host;
}

void XYCurveChart::SetBackAsRead()
{
    m_Plot->xAxis->setRange(m_XStart[0], m_XStart[1]);
    InitYAxisTicker(m_YStart[0], m_YStart[1], 0, 0);
    // a one-shot read asked for on its last screen is the host's now
    m_PointsRead = false;
    m_CurveCame.clear();
    m_Triggered = false;
    m_ReadRequested = false;
    m_ResetMark = 0;
    m_ReadDone.clear();
    m_TickCount = 0;
}

// the canvas left keeps the curves for its next chart
XYCurveChart::~XYCurveChart() = default;

void XYCurveChart::SetCurveStyle(bool markers, bool lines, const QVector<QPen>& pens)
{
    m_CurveList.clear();
    for (const QPen& pen : pens) {
        QCPCurve* curve = m_Plot->NewCurve();
        SetPlottableStyle(curve, pen, markers, lines, false);
        m_CurveList.append(curve);
    }
}

void XYCurveChart::UpdateStep()
{
    if (!m_Auto) {
        NonautoUpdate();
    } else if (m_TickCount >= PeriodTicks()) {
        m_TickCount = 0;
        RequestReplot();
    }
    UpdateXAxisRange();
    UpdateYAxisRange();
    RedrawIfRequested();
    ++m_TickCount;
}

unsigned int XYCurveChart::PeriodTicks() const
{
    return unsigned(qMax(m_Period, 0)) * 20u;
}

int XYCurveChart::StepsToNextChange() const
{
    if (m_Auto)
        return int(qMax(1u, PeriodTicks() - qMin(m_TickCount, PeriodTicks()) + 1));
    // the trigger is a register; a one-shot read under way is looked at on
    // every tick
    return m_Triggered || m_ReadRequested ? 1 : 0;
}

void XYCurveChart::SkipSteps(int steps)
{
    m_TickCount = qMin(m_TickCount + unsigned(steps), PeriodTicks());
}

void XYCurveChart::NonautoUpdate()
{
    // A device's 1 after a reset is a new request only when the device sent
    // it since: a reset dropped while the device is away puts its last 1
    // back into the image, which would start a one-shot read and a reset
    // again at every round of the outage.
    const bool asked = DataRead<unsigned short>(m_Trigger.address, m_Trigger.sendCode, m_Trigger.attribute) == 1
                       && DataDeliveredSince(m_Trigger.address, m_Trigger.attribute, m_ResetMark);
    if (asked && m_Host)
        m_Triggered = true;
    // a host busy with another one-shot read is asked again on the next tick
    if (m_Triggered && !m_ReadRequested && m_Host)
        m_ReadRequested = m_Host->SingleRead(m_SingleRead, m_ReadDone);
    if (!m_ReadRequested)
        return;
    for (const SingleReadDone& done : qAsConst(m_ReadDone)) {
        if (!done || !*done)
            return;
    }
    RequestReplot();
    m_PointsRead = true;
    m_Triggered = false;
    m_ReadRequested = false;
    m_ResetMark = DeliveryMark();
    DataWrite<unsigned short>(m_Trigger.address, m_Trigger.sendCode, m_Trigger.attribute, 0);
}

bool XYCurveChart::PointCame(const Point& point)
{
    return DataDeliveredSince(point.x.address, point.x.attribute, 0)
        && DataDeliveredSince(point.y.address, point.y.attribute, 0);
}

void XYCurveChart::UpdateXAxisRange()
{
    if (!m_XFromRegisters)
        return;
    double lo = 0, hi = 0;
    const bool loRead = ReadNumber(m_XMinReg, lo);
    if (ReadNumber(m_XMaxReg, hi) && loRead)
        SetXAxisRange(lo, hi);
}

void XYCurveChart::UpdatePlotData()
{
    // the points are read for the panel only by the one-shot read: before
    // the first, the image holds nothing the device said
    if (!m_Auto && !m_PointsRead)
        return;
    m_CurveCame.resize(m_Points.size());
    for (int i = 0; i < m_CurveList.size() && i < m_Points.size(); ++i) {
        QVector<double> xs, ys;
        xs.reserve(m_Points[i].size());
        ys.reserve(m_Points[i].size());
        bool every = true;
        for (const Point& point : qAsConst(m_Points[i])) {
            const double x = DataReadWithCast<double>(point.x.address, point.x.sendCode, point.x.attribute);
            const double y = DataReadWithCast<double>(point.y.address, point.y.sendCode, point.y.attribute);
            if (!m_CurveCame.at(i) && !PointCame(point)) {
                every = false;
                continue;
            }
            xs << x;
            ys << y;
        }
        if (every)
            m_CurveCame[i] = true;
        BcdCurveFilter(i, xs, ys, true);
        SetPoints(m_CurveList[i], xs, ys);
    }
}
