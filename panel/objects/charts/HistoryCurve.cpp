#include "charts/HistoryCurve.h"
#include "charts/KeptPens.h"

#include "DataAccess.h"
#include "HsDataSchema.h"
#include "HsDataSpl.h"
#include "ObjectFactory.h"
#include "faces/KeptFonts.h"
#include "PanelServices.h"
#include "StreamRead.h"

#include <QDataStream>
#include <QDateTime>
#include <QSqlQuery>
#include <QVariant>
#include <qcustomplot.h>

// Object kind 11.
[[maybe_unused]] static const bool s_HistoryCurveRegistered =
    ObjectFactory::Register(11, &ObjectFactory::Make<HistoryCurve>);

namespace HistoryCurveData {

constexpr int TimeWords = 6;
// Rows further apart than this many periods of their group have missed
// one at least: the curve breaks between them.
constexpr double GapPeriods = 1.5;
constexpr int MaxCurves = 6;

// The GUI thread's connection to HsData.db: the sampler's for this thread
// (it writes through the timer thread's), or, for a chart built without a
// sampler, one of the chart's own on the same file.
QSqlDatabase Database(const HsDataSpl* sampler)
{
    return sampler ? sampler->Database() : HsDataSchema::Connection(QStringLiteral("HistoryCurve"));
}

// Six registers from `first` as a local date and time; invalid when they
// do not make one.
QDateTime ReadTime(const StcRegTriple& first)
{
    QList<unsigned short> words;
    if (!DataListRead<unsigned short>(first.address, first.attribute, TimeWords, words) || words.size() < TimeWords)
        return QDateTime();
    const QDate date(words[0], words[1], words[2]);
    const QTime time(words[3], words[4], words[5]);
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(date, time);
}

} // namespace HistoryCurveData

HistoryCurve::HistoryCurve(QDataStream& stream, const ObjectContext& context)
    : TrendPlot(context.parent, ObjectFactory::ReadPlace(stream))
    , m_Sampler(context.services->history)
{
    using namespace HistoryCurveData;
    using StreamRead::Checked;
    m_Newest = double(QDateTime::currentSecsSinceEpoch());
    if (!ReadDisplayCondition(stream))
        return;
    qint16 group = 0;
    StcRegTriple unusedTime;
    stream >> group >> StreamRead::Counted(m_Sources, MaxCurves) >> m_ModeControl >> m_ModeReg >> m_StartReg;
    for (int i = 1; i < TimeWords; ++i)
        stream >> unusedTime;
    stream >> m_EndReg;
    for (int i = 1; i < TimeWords; ++i)
        stream >> unusedTime;
    QString timeFormat, dateFormat;
    qint8 xMajor = 0, xMinor = 0, yMajor = 0, yMinor = 0, totalDigits = 4, decimals = 0;
    bool xTicks = false, xLabels = false, yTicks = false, yLabels = false;
    QFont xFont, yFont;
    qint32 xRange = 0;
    double yMin = 0, yMax = 0;
    stream >> m_CurveControl >> m_CurveReg >> timeFormat >> dateFormat >> xMajor >> xMinor >> xTicks >> xLabels
        >> KeptFonts::Font(xFont) >> xRange >> m_XFromRegister >> m_XRangeReg;
    stream >> yMajor >> yMinor >> yTicks >> yLabels >> KeptFonts::Font(yFont) >> m_Unit >> totalDigits >> decimals
        >> m_YFromRegisters >> yMin >> yMax >> m_YMinReg >> m_YMaxReg;
    QColor chart, plotArea, axisColour, gridColour, cursorColour;
    bool xGrid = false, yGrid = false, markers = false, lines = false, scrollBar = false, cursor = false;
    stream >> Checked(chart) >> Checked(plotArea) >> Checked(axisColour) >> Checked(gridColour) >> xGrid >> yGrid
        >> markers >> lines >> scrollBar >> cursor >> Checked(cursorColour);
    if (stream.status() != QDataStream::Ok)
        return;
    const int count = m_Sources.size();
    if (count > MaxCurves) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    QVector<QPen> pens(count);
    m_CursorRegisters.resize(count);
    for (int i = 0; i < count; ++i)
        stream >> m_CursorRegisters[i];
    for (int i = 0; i < count; ++i)
        stream >> KeptPens::Pen(pens[i]);
    if (stream.status() != QDataStream::Ok)
        return;
    m_Group = quint16(group);
    m_XRange = quint32(qMax(xRange, 0));
    m_TotalDigits = quint8(totalDigits);
    m_Decimals = quint8(decimals);

    SetAppearance(chart, plotArea);
    if (scrollBar)
        AddScrollBar();
    QSharedPointer<QCPAxisTickerDateTime> ticker(new QCPAxisTickerDateTime);
    ticker->setTickCount(xMajor);
    ticker->setTickStepStrategy(QCPAxisTicker::tssMeetTickCount);
    ticker->setDateTimeFormat(timeFormat + QLatin1Char('\n') + dateFormat);
    m_Plot->xAxis->setTicker(ticker);
    m_Plot->xAxis->setSubTicks(false);
    m_Plot->xAxis->setRange(m_Newest, m_Newest + m_XRange);
    SetAxisStyle(m_Plot->xAxis, xTicks, xLabels, axisColour, xFont, xGrid, gridColour);
    InitYAxisTicker(yMin, yMax, yMajor, yMinor);
    SetAxisStyle(m_Plot->yAxis, yTicks, yLabels, axisColour, yFont, yGrid, gridColour);
    SetCurveStyle(count, markers, lines, pens, QVector<bool>(count, false));
    m_Plot->setNotAntialiasedElements(QCP::aeAll);
    if (cursor) {
        InitVerticalReferLine(cursorColour);
        connect(m_Plot, &QCustomPlot::mouseRelease, this, &HistoryCurve::SlotMouseRelease);
        InitTextLabel(xFont, cursorColour);
    }
    if (m_Sampler) {
        connect(m_Sampler, &HsDataSpl::signalHsChange, this, &HistoryCurve::SlotHsChange);
        // curve by curve, so that an item the group lacks leaves only its
        // own curve undecoded
        QVector<quint16> attributes;
        for (unsigned char item : m_Sources) {
            QVector<quint16> one;
            m_Sampler->GetDataType(m_Group, one, QVector<quint8>{item});
            attributes.append(one.isEmpty() ? quint16(0) : one.first());
        }
        SetBcdCurves(attributes);
        // the rows stored before the chart came, as they stand: until the
        // sampler's next signal for the group the chart would show none
        SlotHsChange(m_Group);
    }
}

HistoryCurve::~HistoryCurve() = default;

bool HistoryCurve::InQueryMode() const
{
    return m_ModeControl && DataRead<unsigned short>(m_ModeReg.address, m_ModeReg.sendCode, m_ModeReg.attribute) == 1;
}

void HistoryCurve::SlotHsChange(unsigned short group)
{
    if (group != m_Group)
        return;
    QSqlDatabase db = HistoryCurveData::Database(m_Sampler);
    const QString table = HsDataSchema::TableName(m_Group);
    // The newest is the last row written. The oldest is the row of the
    // earliest start, which is the first row written unless the clock was
    // set back since: then the newest rows lie before the first, and a
    // span from the first row would hold the window there, away from them.
    QSqlQuery query(db);
    query.setForwardOnly(true);
    bool rows = false;
    if (query.exec(QStringLiteral("select min(etime) from %1 where stime = (select min(stime) from %1);").arg(table))
        && query.next() && !query.isNull(0)) {
        m_Oldest = double(query.value(0).toLongLong() / 1000);
        rows = true;
    }
    if (query.exec(QStringLiteral("select etime from %1 order by rowid desc limit 1;").arg(table)) && query.next())
        m_Newest = double(query.value(0).toLongLong() / 1000);
    // A cleared table keeps the old ends, which may lie outside the period
    // shown (a queried one, or one the scroll bar holds): the rows drawn
    // there must go all the same.
    if (!rows || m_Plot->xAxis->range().contains(m_Newest))
        RequestReplot();
}

void HistoryCurve::UpdateStep()
{
    if (InQueryMode()) {
        QueryMode();
    } else {
        XAxisStepping();
        CurveAlignLLeft(true);
        UpdateHScrollBar();
        UpdateXAxisRange();
    }
    UpdateYAxisRange();
    UpdateCurve();
    RedrawIfRequested();
}

void HistoryCurve::QueryMode()
{
    const QDateTime start = HistoryCurveData::ReadTime(m_StartReg);
    const QDateTime end = HistoryCurveData::ReadTime(m_EndReg);
    if (start.isValid() && end.isValid())
        SetXAxisRange(double(start.toSecsSinceEpoch()), double(end.toSecsSinceEpoch()));
}

void HistoryCurve::UpdateCurve()
{
    if (!m_CurveControl || !m_CurveBitsCame.Came<unsigned short>(m_CurveReg))
        return;
    const unsigned short bits = DataRead<unsigned short>(m_CurveReg.address, m_CurveReg.sendCode, m_CurveReg.attribute);
    for (int i = 0; i < m_Plot->graphCount(); ++i) {
        const bool shown = i < 16 && (bits >> i) & 1;
        if (m_Plot->graph(i)->visible() != shown) {
            m_Plot->graph(i)->setVisible(shown);
            CurvesChanged();
        }
    }
}

void HistoryCurve::UpdateXAxisRange()
{
    double width = m_XRange;
    if (m_XFromRegister && !XWidthFromRegister(width))
        return;
    ApplyXWidth(width);
}

bool HistoryCurve::DataSpan(double& oldest, double& newest) const
{
    oldest = m_Oldest;
    newest = m_Newest;
    return true;
}

void HistoryCurve::UpdatePlotData()
{
    const int count = qMin(m_Sources.size(), m_Plot->graphCount());
    if (count == 0)
        return;
    const QCPRange range = m_Plot->xAxis->range();
    const qint64 lower = qint64(range.lower * 1000);
    const qint64 upper = qint64(range.upper * 1000);
    const QString table = HsDataSchema::TableName(m_Group);
    QVector<QVector<double>> xs(count), ys(count);
    QSqlDatabase db = HistoryCurveData::Database(m_Sampler);
    const auto collect = [&](const QString& statement, const QVector<qint64>& bounds) {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        if (!query.prepare(statement.arg(table)))
            return;
        for (qint64 bound : bounds)
            query.addBindValue(bound);
        if (!query.exec())
            return;
        while (query.next()) {
            const double x = double(query.value(1).toLongLong()) / 1000;
            for (int i = 0; i < count; ++i) {
                xs[i].append(x);
                ys[i].append(query.value(m_Sources[i] + HsDataSchema::FirstItemColumn).toDouble());
            }
        }
    };
    // the row before the window and the row after it, so that the curves
    // reach the plot's edges
    collect(QStringLiteral("select * from %1 where etime < ? order by etime desc LIMIT 1;"), {lower});
    collect(QStringLiteral(" select * from %1 where etime >= ? and etime <= ? ;"), {lower, upper});
    collect(QStringLiteral("select * from %1 where etime > ? LIMIT 1;"), {upper});
    // A periodic group has a row every period while its device answers;
    // a triggered one has no rhythm to miss.
    double maxStep = 0;
    if (m_Sampler && m_Group < m_Sampler->Groups().size() && m_Sampler->Groups().at(m_Group).periodic)
        maxStep = HistoryCurveData::GapPeriods * qMax<int>(1, m_Sampler->Groups().at(m_Group).interval);
    for (int i = 0; i < count; ++i) {
        BcdCurveFilter(i, xs[i], ys[i]);
        BreakGaps(xs[i], ys[i], maxStep);
        SetPoints(m_Plot->graph(i), xs[i], ys[i]);
    }
}

void HistoryCurve::BreakGaps(QVector<double>& xs, QVector<double>& ys, double maxStep)
{
    if (maxStep <= 0 || xs.size() != ys.size() || xs.size() < 2)
        return;
    QVector<double> keys, values;
    keys.reserve(xs.size());
    values.reserve(ys.size());
    for (int i = 0; i < xs.size(); ++i) {
        if (i > 0 && xs.at(i) - xs.at(i - 1) > maxStep) {
            // the plot breaks its line at a point without a value
            keys.append((xs.at(i - 1) + xs.at(i)) / 2);
            values.append(qQNaN());
        }
        keys.append(xs.at(i));
        values.append(ys.at(i));
    }
    xs = keys;
    ys = values;
}

QString HistoryCurve::CursorLabel(double x) const
{
    return QDateTime::fromSecsSinceEpoch(qint64(x)).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}
