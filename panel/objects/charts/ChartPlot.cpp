#include "charts/ChartPlot.h"

#include "charts/ChartCanvas.h"
#include "BcdDigits.h"
#include "DataAccess.h"
#include "DisplayCondition.h"
#include "ExDisplayFnc.h"
#include "ObjectContext.h"
#include "ObjectFactory.h"
#include "PanelServices.h"
#include "ScreenFile.h"

#include <QHash>
#include <QPainter>
#include <QVBoxLayout>
#include <qcustomplot.h>

#include <cmath>

namespace ChartPlotLook {

constexpr int AxisOffset = 5;
constexpr int MarkerSize = 5;
// The lower bound sits this much below the lowest tick so that the tick
// at the minimum is drawn.
constexpr double LowerMargin = 1e-6;

QPen AxisPen(const QColor& colour, int width)
{
    return QPen(QBrush(colour), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

} // namespace ChartPlotLook

ChartPlot::ChartPlot(QWidget* parent, const QRect& rect)
    : QWidget(parent)
    , m_Plot(ChartCanvas::Take(this))
{
    setGeometry(rect);
    // a buffer of its own, so that the curves can be drawn again alone
    m_Plot->layer(QString::fromLatin1(CurvesLayer()))->setMode(QCPLayer::lmBuffered);
    // a replot of the whole plot draws the ranges as they are
    connect(m_Plot, &QCustomPlot::afterReplot, this, [this] {
        m_WholeDue = false;
        m_Replot = false;
    });
    m_Demand.Set(true);
}

ChartPlot::~ChartPlot()
{
    m_Plot->disconnect(this);
    ChartCanvas::Leave(m_Plot);
}

bool ChartPlot::ReadDisplayCondition(QDataStream& stream)
{
    BaseExDisplayFnc* display = nullptr;
    const bool read = NewExDisplayFnc(stream, display);
    m_Display = DisplayCondition::Kept(display);
    return read;
}

void ChartPlot::NoteRecord(QDataStream& stream, qint64 start)
{
    m_Kept.Note(stream, start);
}

bool ChartPlot::AtRest() const
{
    return KeptRecord::AtRest(this, m_Plot);
}

bool ChartPlot::Keepable() const
{
    return m_Kept.Known() && AtRest() && KeptRecord::NotHiddenByCondition(this);
}

bool ChartPlot::ServedAlike(const ObjectContext& context) const
{
    return Buffers() == context.services->curves;
}

bool ChartPlot::MadeAgainBy(QDataStream& stream, const ObjectContext& context) const
{
    // the same record, served alike, taking the same looks from its screen
    // as a new chart would
    return context.parent && ServedAlike(context) && m_Kept.MadeAgainBy(stream, context);
}

void ChartPlot::Reuse(QDataStream& stream, const ObjectContext& context)
{
    const qint64 start = ScreenFile::Position(stream);
    setParent(context.parent);
    m_Kept.TakenBy(context);
    // the bytes are the chart's own: its place is the one it has, and all
    // after its display condition was read as it stands
    ObjectFactory::ReadPlace(stream);
    ReadDisplayCondition(stream);
    m_Kept.SkipRest(stream, start);
    SetBack();
    SetBackAsRead();
}

void ChartPlot::PutAway()
{
    // the host's signals reach it again through the factory on its next
    // screen
    m_Kept.LetGo(this);
    m_Display.reset();
    m_Demand.Set(false);
    m_Plot->PutAway();
}

void ChartPlot::SetBack()
{
    m_Ticks = 0;
    m_Replot = false;
    m_PointsDue = false;
    m_CurvesChanged = false;
    m_WholeDue = true;
    m_Demand.Renew();
    m_Demand.Set(true);
    const QCPRange fresh = ChartCanvas::NewRange();
    m_Plot->xAxis->setRange(fresh);
    m_Plot->yAxis->setRange(fresh);
    m_YLo = 0;
    m_YHi = 0;
    if (m_YTicker)
        m_YTicker->clear();
    for (int i = 0; i < m_Plot->plottableCount(); ++i) {
        QCPAbstractPlottable* plottable = m_Plot->plottable(i);
        if (auto* graph = qobject_cast<QCPGraph*>(plottable))
            graph->data()->clear();
        else if (auto* curve = qobject_cast<QCPCurve*>(plottable))
            curve->data()->clear();
    }
    m_Plot->TakenAgain();
}

void ChartPlot::slotTimeUpdate()
{
    const int ticks = m_Demand.Ticks();
    DisplayCondition::Apply(this, m_Display.get());
    m_Ticks += ticks;
    if (m_Ticks >= m_StepTicks) {
        if (m_StepTicks == 1 && ticks > 1)
            SkipSteps(ticks - 1);
        m_Ticks = 0;
        UpdateStep();
    }
    // the window may sleep until the next step
    const int next = m_StepTicks == 1 ? StepsToNextChange() : m_StepTicks - m_Ticks;
    if (next > 0)
        m_Demand.DueIn(next);
    else
        m_Demand.Set(false);
}

void ChartPlot::RedrawIfRequested()
{
    if (!m_Replot && !m_PointsDue)
        return;
    UpdatePlotData();
    const bool curves = m_CurvesChanged;
    if (m_Replot || (m_WholeDue && curves)) {
        m_WholeDue = true;
        m_Plot->QueueReplot();
    } else if (curves) {
        // a buffer the plot must set up again (a resize) makes the layer
        // replot the whole plot itself
        m_Plot->layer(QString::fromLatin1(CurvesLayer()))->replot();
    }
    m_Replot = false;
    m_PointsDue = false;
    m_CurvesChanged = false;
}

namespace ChartPlotPoints {

// NaN (a break in a line) matches NaN.
bool Same(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

template <typename Container>
bool Holds(const Container& data, const QVector<double>& xs, const QVector<double>& ys)
{
    if (data.size() != xs.size())
        return false;
    int i = 0;
    for (auto it = data.constBegin(); it != data.constEnd(); ++it, ++i) {
        if (!Same(it->mainKey(), xs.at(i)) || !Same(it->mainValue(), ys.at(i)))
            return false;
    }
    return true;
}

} // namespace ChartPlotPoints

void ChartPlot::SetPoints(QCPGraph* graph, const QVector<double>& xs, const QVector<double>& ys)
{
    if (xs.size() == ys.size() && ChartPlotPoints::Holds(*graph->data(), xs, ys))
        return;
    graph->setData(xs, ys, true);
    m_CurvesChanged = true;
}

void ChartPlot::SetPoints(QCPCurve* curve, const QVector<double>& xs, const QVector<double>& ys)
{
    if (xs.size() == ys.size() && ChartPlotPoints::Holds(*curve->data(), xs, ys))
        return;
    curve->setData(xs, ys);
    m_CurvesChanged = true;
}

void ChartPlot::SetAppearance(const QColor& chart, const QColor& plotArea)
{
    // The chart's colour fills it as Qt fills a background of the palette's
    // colour, without a palette of its own, which costs more to set than
    // the fill (its children's palettes are resolved again with it) and
    // which the plot draws nothing from; like such a background, an opaque
    // colour covers what lies under the chart.
    m_Background = QBrush(chart);
    setAttribute(Qt::WA_OpaquePaintEvent, m_Background.isOpaque());
    m_Plot->xAxis->axisRect()->setBackground(QBrush(plotArea));
    m_Plot->setBackground(QBrush(Qt::transparent));
    // The plot paints no background of its own, so the chart's shows
    // through it: it must not claim to cover what it paints over (a style
    // sheet of a transparent background does the same at a price).
    m_Plot->setAttribute(Qt::WA_OpaquePaintEvent, false);
    // the chart's fill lies under the whole plot at every paint; a chart of
    // an opaque colour leaves it to the plot, which covers the chart then
    m_Plot->SetFilledUnder(m_Background.isOpaque() ? chart : QColor());
    if (m_Background.isOpaque()) {
        m_Plot->CoverChart(PlotMargin);
        // the plot covers what lies under the chart: Qt takes the chart's
        // place off what it paints below it by the plot, and need not
        // take it off for the chart's lower siblings too
        setAttribute(Qt::WA_OpaquePaintEvent, false);
    }
    m_PlotPlaced = true;
    PlacePlot();
}

void ChartPlot::PlacePlot()
{
    m_Plot->setGeometry(m_Plot->CoversChart() ? rect() : PlotPlace(size()));
}

QRect ChartPlot::PlotPlace(const QSize& size)
{
    return QRect(0, 0, size.width(), qMax(0, size.height() - PlotMargin));
}

void ChartPlot::AddBelowPlot(QWidget* widget)
{
    if (!m_Layout) {
        // the box places the plot, and the chart fills its margin
        m_Plot->UncoverChart();
        setAttribute(Qt::WA_OpaquePaintEvent, m_Background.isOpaque());
        m_Layout = new QVBoxLayout(this);
        m_Layout->setContentsMargins(0, 0, 0, PlotMargin);
        m_Layout->setSpacing(0);
        m_Layout->addWidget(m_Plot);
    }
    m_Layout->addWidget(widget);
}

void ChartPlot::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_PlotPlaced && !m_Layout)
        PlacePlot();
}

void ChartPlot::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    if (m_Background.style() == Qt::NoBrush)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), m_Background);
}

void ChartPlot::SetAxisStyle(QCPAxis* axis, bool ticks, bool labels, const QColor& colour, const QFont& font,
                             bool grid, const QColor& gridColour)
{
    using namespace ChartPlotLook;
    axis->setOffset(AxisOffset);
    axis->setTicks(ticks);
    if (ticks) {
        axis->setTickPen(AxisPen(colour, 2));
        axis->setSubTickPen(AxisPen(colour, 2));
        axis->setBasePen(AxisPen(colour, 2));
        axis->setTickLength(0, 10);
        axis->setSubTickLength(0, 5);
        if (axis->axisType() == QCPAxis::atLeft)
            axis->setSubTicks(true);
    }
    axis->setTickLabels(labels);
    if (labels) {
        axis->setTickLabelFont(font);
        axis->setTickLabelColor(colour);
    }
    axis->grid()->setVisible(grid);
    if (grid)
        axis->grid()->setPen(AxisPen(gridColour, 1));
    // no zero line of its own: the line at 0 is a grid line like the others
    axis->grid()->setZeroLinePen(Qt::NoPen);
    axis->grid()->setSubGridVisible(false);
}

namespace ChartPlotLabels {

// A Y label's text is made from these alone.
struct Key
{
    double value;
    int decimals;
    QString unit;
    bool operator==(const Key& other) const
    {
        return value == other.value && decimals == other.decimals && unit == other.unit;
    }
};

uint qHash(const Key& key, uint seed = 0)
{
    return ::qHash(key.value, seed) ^ ::qHash(key.decimals) ^ ::qHash(key.unit);
}

// Enough for the ranges of a few screens of charts.
constexpr int MaxKept = 512;

QString Made(double value, int decimals, const QString& unit)
{
    QString text = QString::number(value / std::pow(10.0, decimals), 'f', 2);
    // the zeros that end the decimals go, and a point left last with them
    // (a pattern would do the same at many times the cost, label by label)
    if (text.contains(QLatin1Char('.'))) {
        int end = text.size();
        while (text.at(end - 1) == QLatin1Char('0'))
            --end;
        if (text.at(end - 1) == QLatin1Char('.'))
            --end;
        text.truncate(end);
    }
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text + unit;
}

} // namespace ChartPlotLabels

QString ChartPlot::YTickLabel(double value, int decimals, const QString& unit)
{
    // Every chart makes its labels as it is built, and the charts of a run
    // show a few ranges again and again: a label is made once for the run.
    using namespace ChartPlotLabels;
    static QHash<Key, QString> kept;
    const Key key{value, decimals, unit};
    const auto found = kept.constFind(key);
    if (found != kept.constEnd())
        return found.value();
    if (kept.size() >= MaxKept)
        kept.clear();
    const QString text = Made(value, decimals, unit);
    kept.insert(key, text);
    return text;
}

void ChartPlot::InitYAxisTicker(double minimum, double maximum, int major, int minor)
{
    if (!m_YTicker) {
        m_YTicker.reset(new QCPAxisTickerText);
        m_YMajor = major;
        if (major > 0)
            m_YTicker->setTickCount(major);
        m_YTicker->setSubTickCount(minor);
    }
    SetYAxisRange(minimum, maximum);
    m_YTicker->setTickStepStrategy(QCPAxisTicker::tssMeetTickCount);
    m_Plot->yAxis->setTicker(m_YTicker);
}

void ChartPlot::SetYAxisRange(double lo, double hi)
{
    if (!(lo < hi) || (lo == m_YLo && hi == m_YHi))
        return;
    QCPAxis* axis = m_Plot->yAxis;
    axis->setRange(lo, hi);
    if (axis->range().lower != lo || axis->range().upper != hi)
        return;
    m_YLo = lo;
    m_YHi = hi;
    axis->setRangeLower(lo - ChartPlotLook::LowerMargin);
    m_Replot = true;
    m_PointsDue = true;
    const int n = m_YTicker ? m_YMajor : 0;
    if (n <= 0)
        return;
    m_YTicker->clear();
    for (int i = 0; i < n; ++i) {
        const double at = lo + (hi - lo) / n * i;
        m_YTicker->addTick(at, YTickLabel(at, m_Decimals, m_Unit));
    }
    m_YTicker->addTick(hi, YTickLabel(hi, m_Decimals, m_Unit));
}

void ChartPlot::SetXAxisRange(double lo, double hi)
{
    QCPAxis* axis = m_Plot->xAxis;
    if (!(lo < hi) || (axis->range().lower == lo && axis->range().upper == hi))
        return;
    axis->setRange(lo, hi);
    if (axis->range().lower == lo && axis->range().upper == hi) {
        m_Replot = true;
        m_PointsDue = true;
    }
}

bool ChartPlot::ReadNumber(const StcRegTriple& reg, double& value)
{
    value = DataReadWithCast<double>(reg.address, reg.sendCode, reg.attribute);
    if (!DataDeliveredSince(reg.address, reg.attribute, 0))
        return false;
    return BcdPlain(reg.attribute, value);
}

void ChartPlot::UpdateYAxisRange()
{
    if (!m_YFromRegisters)
        return;
    double lo = 0, hi = 0;
    const bool loRead = ReadNumber(m_YMinReg, lo);
    if (ReadNumber(m_YMaxReg, hi) && loRead)
        SetYAxisRange(lo, hi);
}

void ChartPlot::SetPlottableStyle(QCPAbstractPlottable* plottable, const QPen& pen, bool markers, bool lines,
                                  bool fill)
{
    plottable->setAntialiased(false);
    m_Plot->setNoAntialiasingOnDrag(true);
    if (markers) {
        QCPScatterStyle scatter(QCPScatterStyle::ssDisc, ChartPlotLook::MarkerSize);
        scatter.setPen(pen);
        if (auto* graph = qobject_cast<QCPGraph*>(plottable))
            graph->setScatterStyle(scatter);
        else if (auto* curve = qobject_cast<QCPCurve*>(plottable))
            curve->setScatterStyle(scatter);
    }
    plottable->setPen(lines ? pen : QPen(Qt::NoPen));
    plottable->setBrush(fill ? QBrush(pen.color()) : QBrush(Qt::NoBrush));
    if (auto* graph = qobject_cast<QCPGraph*>(plottable))
        graph->setLineStyle(QCPGraph::lsLine);
    else if (auto* curve = qobject_cast<QCPCurve*>(plottable))
        curve->setLineStyle(QCPCurve::lsLine);
}

void ChartPlot::SetBcdCurves(const QVector<quint16>& attributes)
{
    m_BcdCurves.clear();
    for (int i = 0; i < attributes.size(); ++i) {
        if (BcdHeld(attributes[i]))
            m_BcdCurves.insert(i, attributes[i]);
    }
}

void ChartPlot::BcdFilter(quint16 attribute, QVector<double>& xs, QVector<double>& ys, bool decodeX)
{
    if (xs.size() != ys.size())
        return;
    int kept = 0;
    for (int i = 0; i < xs.size(); ++i) {
        double x = xs[i], y = ys[i];
        const bool xValid = !decodeX || BcdPlain(attribute, x);
        if (BcdPlain(attribute, y) && xValid) {
            xs[kept] = x;
            ys[kept] = y;
            ++kept;
        }
    }
    xs.resize(kept);
    ys.resize(kept);
}

void ChartPlot::BcdCurveFilter(int curve, QVector<double>& xs, QVector<double>& ys, bool decodeX) const
{
    const auto found = m_BcdCurves.constFind(curve);
    if (found != m_BcdCurves.constEnd())
        BcdFilter(found.value(), xs, ys, decodeX);
}
