/*
 * Builds a trend chart of live curves from a screen record and keeps it in step with the shared
 * curve buffers. The constructor reads the record's fields before it styles the axes and curves,
 * so a record that breaks off leaves them unstyled. From then on slotGraphUpdate only asks for a
 * redraw, while UpdateStep adjusts the axes and carries the redraw out. UpdatePlotData hands the
 * graphs the points inside the x axis's current range, so the range decides what is fetched.
 */
#include "charts/RealTimeCurve.h"
#include "charts/KeptPens.h"
#include "charts/KeptCharts.h"

#include "GraphBuff.h"
#include "ObjectFactory.h"
#include "faces/KeptFonts.h"
#include "PanelLog.h"
#include "PanelServices.h"
#include "StreamFields.h"
#include "StreamRead.h"

#include <QDataStream>
#include <QDateTime>
#include <qcustomplot.h>

// Object kind 10.
[[maybe_unused]] static const bool s_RealTimeCurveRegistered =
    ObjectFactory::Register(10, &KeptCharts::Make<RealTimeCurve>, SIGNAL(signalUpRealGraph()), SLOT(slotGraphUpdate()))
    && ObjectFactory::RegisterKeeper(&RealTimeCurve::staticMetaObject, &KeptControls<RealTimeCurve>::KeepKeepable);

// ReadPlace runs in the base class's initialiser, so the stream already stands past the chart's
// place when the body starts.
RealTimeCurve::RealTimeCurve(QDataStream& stream, const ObjectContext& context)
    : TrendPlot(context.parent, ObjectFactory::ReadPlace(stream))
    , m_Curves(context.services->curves)
{
    using StreamRead::Checked;
    MadeOn(context);
    if (!ReadDisplayCondition(stream))
        return;
    // Read signed and cast to quint16 below: a stored 0xFFFF arrives as -1 and becomes position
    // 65535.
    qint16 buffer = 0;
    QColor chart, plotArea, axisColour, gridColour, cursorColour;
    bool scrollBar = false, cursor = false, xGrid = false, xTicks = false, xLabels = false;
    qint8 xMajor = 0, xMinor = 0, yMajor = 0, yMinor = 0, totalDigits = 4, decimals = 0, count = 0;
    QString timeFormat, dateFormat;
    QFont xFont, yFont;
    // the editor's ranges reach 65535 points
    quint16 xRange = 0;
    bool yGrid = false, yTicks = false, yLabels = false, markers = false, lines = false;
    double yMin = 0, yMax = 0;
    using StreamRead::ReadFields;
    // The stream carries no field names, so the order and the width of each variable are the
    // format: changing a qint8 to an int would shift every later field. A failed read stays in the
    // stream's status, which is why one check after the whole run is enough.
    stream >> buffer >> Checked(chart) >> Checked(plotArea);
    ReadFields(stream, scrollBar, cursor);
    stream >> Checked(axisColour) >> Checked(gridColour);
    ReadFields(stream, m_XPattern, xMajor, xMinor, xGrid, xTicks, xLabels);
    stream >> timeFormat >> dateFormat >> KeptFonts::Font(xFont);
    ReadFields(stream, m_XFromRegister, xRange, m_XRangeReg.attribute, m_XRangeReg.address, m_XRangeReg.sendCode,
               yMajor, yMinor, yGrid, yTicks, yLabels);
    stream >> KeptFonts::Font(yFont) >> m_Unit;
    ReadFields(stream, totalDigits, decimals, m_YFromRegisters);
    stream >> yMin >> yMax;
    ReadFields(stream, m_YMinReg.attribute, m_YMinReg.address, m_YMinReg.sendCode, m_YMaxReg.attribute,
               m_YMaxReg.address, m_YMaxReg.sendCode, markers, lines, count);
    if (stream.status() != QDataStream::Ok)
        return;
    // the editor keeps at most six curves; more is a damaged record
    if (count < 0 || count > 6) {
        // Checked before the count sizes the vectors below, since a negative size is not valid for
        // a QVector. Setting the status tells the caller that the record is bad, although the
        // bytes themselves were read without error.
        stream.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    QVector<QPen> pens(count);
    QVector<bool> fills(count);
    for (int i = 0; i < count; ++i)
        stream >> KeptPens::Pen(pens[i]) >> fills[i];
    // The cursor's colour is read whether or not the chart has a cursor, as it stands between the
    // pens and the cursor registers.
    stream >> Checked(cursorColour);
    m_CursorRegisters.resize(count);
    for (int i = 0; i < count; ++i)
        stream >> m_CursorRegisters[i];
    if (stream.status() != QDataStream::Ok)
        return;
    m_Buffer = quint16(buffer);
    m_XRange = xRange;
    // Kept apart from the axis, whose range can change later, so that SetBackAsRead can return to
    // the record's limits.
    m_YStart[0] = yMin;
    m_YStart[1] = yMax;
    m_TotalDigits = quint8(totalDigits);
    m_Decimals = quint8(decimals);
    // sample numbers (and an unknown pattern, drawn as them) carry no
    // labels; hidden time labels keep a plain format
    if (m_XPattern != StcGraphData::AbsoluteTime && m_XPattern != StcGraphData::RelativeTime)
        xLabels = false;
    else if (!xLabels)
        timeFormat = QStringLiteral("hh:mm:ss");

    SetAppearance(chart, plotArea);
    if (scrollBar)
        AddScrollBar();
    // Needs m_XPattern and m_XRange already set, as it picks the ticker by the one and sets the
    // starting range from the other.
    InitXAxisTicker(xMajor, timeFormat, dateFormat);
    SetAxisStyle(m_Plot->xAxis, xTicks, xLabels, axisColour, xFont, xGrid, gridColour);
    InitYAxisTicker(yMin, yMax, yMajor, yMinor);
    SetAxisStyle(m_Plot->yAxis, yTicks, yLabels, axisColour, yFont, yGrid, gridColour);
    SetCurveStyle(count, markers, lines, pens, fills);
    if (cursor)
        InitVerticalReferLine(cursorColour);
    SetBcdCurves(m_Curves ? m_Curves->GetDataType(m_Buffer) : QVector<unsigned short>());
    if (cursor) {
        connect(m_Plot, &QCustomPlot::mouseRelease, this, &RealTimeCurve::SlotMouseRelease);
        InitTextLabel(xFont, cursorColour);
    }
    // Reached only when no check above returned, so a chart whose record broke off is not marked
    // as read whole.
    ReadWhole();
}

RealTimeCurve::~RealTimeCurve() = default;

// Returns to the starting ranges without reading the record again. The curves' data types are
// asked for anew, because they come from the buffer and not from the record.
void RealTimeCurve::SetBackAsRead()
{
    SetXStart();
    InitYAxisTicker(m_YStart[0], m_YStart[1], 0, 0);
    SetBackTouch();
    SetBcdCurves(m_Curves ? m_Curves->GetDataType(m_Buffer) : QVector<unsigned short>());
}

// With m_XRange 60, absolute time gives a window from the present second to 60 seconds later, and
// the other patterns give 0 to 60. Absolute x values are seconds since the epoch.
void RealTimeCurve::SetXStart()
{
    QCPAxis* axis = m_Plot->xAxis;
    if (m_XPattern == StcGraphData::AbsoluteTime) {
        const double now = double(QDateTime::currentSecsSinceEpoch());
        axis->setRange(now, now + m_XRange);
    } else {
        axis->setRange(0, m_XRange);
    }
}

void RealTimeCurve::InitXAxisTicker(int major, const QString& timeFormat, const QString& dateFormat)
{
    QCPAxis* axis = m_Plot->xAxis;
    SetXStart();
    switch (m_XPattern) {
    case StcGraphData::AbsoluteTime: {
        QSharedPointer<QCPAxisTickerDateTime> ticker(new QCPAxisTickerDateTime);
        ticker->setTickCount(major);
        ticker->setTickStepStrategy(QCPAxisTicker::tssMeetTickCount);
        // The line break puts the date under the time in each tick label.
        ticker->setDateTimeFormat(timeFormat + QLatin1Char('\n') + dateFormat);
        axis->setTicker(ticker);
        axis->setSubTicks(false);
        return;
    }
    case StcGraphData::RelativeTime: {
        QSharedPointer<QCPAxisTickerTime> ticker(new QCPAxisTickerTime);
        ticker->setTickCount(major);
        ticker->setTickStepStrategy(QCPAxisTicker::tssMeetTickCount);
        // This ticker has its own %h, %m and %s fields, so the record's clock format is
        // translated. A format other than "hh:mm" gets seconds as well.
        ticker->setTimeFormat(timeFormat == QLatin1String("hh:mm") ? QStringLiteral("%h:%m")
                                                                   : QStringLiteral("%h:%m:%s"));
        axis->setTicker(ticker);
        axis->setSubTicks(false);
        return;
    }
    case StcGraphData::SampleNumber:
        break;
    default:
        qCDebug(lcScreens) << Q_FUNC_INFO << "x axis pattern is wrong!";
        break;
    }
    // Sample numbers and unknown patterns keep the ticker the axis already has and only give it
    // the tick count.
    axis->setTickLabels(false);
    axis->setSubTicks(false);
    axis->ticker()->setTickCount(major);
}

void RealTimeCurve::slotGraphUpdate()
{
    if (!m_Curves)
        return;
    // With a window of 0 to 60, a newest point at 30 asks for a redraw and one at 75 does not.
    double oldest = 0, newest = 0;
    // A buffer its clear bit emptied has no newest point in the window: the
    // curves it drew must go all the same, or the chart shows as still
    // there what the operator cleared (until a sample comes, if any).
    if (!m_Curves->GetXRange(m_Buffer, oldest, newest) || m_Plot->xAxis->range().contains(newest))
        RequestReplot();
}

// The redraw comes last so that it is done with the ranges set earlier in the same step.
void RealTimeCurve::UpdateStep()
{
    UpdateXAxisRange();
    UpdateYAxisRange();
    UpdateHScrollBar();
    XAxisStepping();
    CurveAlignLLeft(false);
    RedrawIfRequested();
}

void RealTimeCurve::UpdateXAxisRange()
{
    double width = 0;
    // The register is consulted only when the record takes the width from one, and a width that
    // could not be read leaves the axis as it is.
    if (m_XFromRegister && XWidthFromRegister(width))
        ApplyXWidth(width);
}

bool RealTimeCurve::DataSpan(double& oldest, double& newest) const
{
    return m_Curves && m_Curves->GetXRange(m_Buffer, oldest, newest);
}

void RealTimeCurve::UpdatePlotData()
{
    if (!m_Curves)
        return;
    const QCPRange range = m_Plot->xAxis->range();
    // The smaller count keeps both indexes valid: with four curves in the buffer and three graphs
    // on the plot, three are filled.
    const int count = qMin(int(m_Curves->GetDataNum(m_Buffer)), m_Plot->graphCount());
    for (int i = 0; i < count; ++i) {
        QVector<double> xs, ys;
        m_Curves->GetBuff(m_Buffer, quint8(i), range.lower, range.upper, xs, ys, 1);
        // Filtering comes before SetPoints, so the graph receives the points as the filter leaves
        // them.
        BcdCurveFilter(i, xs, ys);
        SetPoints(m_Plot->graph(i), xs, ys);
    }
}

QString RealTimeCurve::CursorLabel(double x) const
{
    // a position that names no buffer labels by the record's own pattern
    int pattern = m_Curves ? m_Curves->GetXAxisPattern(m_Buffer) : -1;
    if (pattern < 0)
        pattern = m_XPattern;
    switch (pattern) {
    case StcGraphData::SampleNumber:
        return QString::number(x, 'g', 6);
    case StcGraphData::AbsoluteTime:
        // x is in seconds and Qt wants milliseconds, hence the factor of 1000.
        return QDateTime::fromMSecsSinceEpoch(qint64(x * 1000)).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    default: {
        // Elapsed time, also used for unknown patterns: x = 3725 gives 1 hour, 62 - 60 = 2 minutes
        // and 3725 % 60 = 5 seconds, shown as "1:2:5" without leading zeros.
        const int hours = int(x / 3600);
        const int minutes = int(x / 60 - hours * 60);
        const int seconds = int(x) % 60;
        return QStringLiteral("%1:%2:%3").arg(hours).arg(minutes).arg(seconds);
    }
    }
}
