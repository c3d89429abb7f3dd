#include "charts/RealTimeBar.h"

#include "BarsBuff.h"
#include "charts/ChartPlot.h"
#include "charts/KeptCharts.h"
#include "charts/KeptPens.h"
#include "DisplayCondition.h"
#include "ExDisplayFnc.h"
#include "ObjectFactory.h"
#include "faces/KeptFonts.h"
#include "PanelServices.h"
#include "ScreenFile.h"
#include "StreamRead.h"

#include <QDataStream>

// Object kind 15, refreshed after the bar buffers' sampling passes.
[[maybe_unused]] static const bool s_RealTimeBarRegistered = ObjectFactory::Register(
    15, &KeptCharts::Make<RealTimeBar>, SIGNAL(signalUpRealBar()), SLOT(slotBarUpdate()))
    && ObjectFactory::RegisterKeeper(&RealTimeBar::staticMetaObject, &KeptControls<RealTimeBar>::KeepKeepable);

namespace RealTimeBarLook {

constexpr int MaxGroups = 6;
// The editor's value axis has at most ten major divisions.
constexpr quint64 MaxTicks = 256;
// The least a bar series' record takes: a pen and its fill flag.
constexpr qint64 MinBarBytes = 20;

QPen AxisPen(const QColor& colour)
{
    return QPen(QBrush(colour), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// Ticks 10 px long outside the axis rectangle, sub-ticks 5 px, in the
// axis colour; the sub-tick pen of the category axis stays the library's.
void SetTicks(QCPAxis* axis, bool on, const QColor& colour, bool subTickPen)
{
    axis->setTicks(on);
    if (!on)
        return;
    axis->setTickPen(AxisPen(colour));
    if (subTickPen)
        axis->setSubTickPen(AxisPen(colour));
    axis->setBasePen(AxisPen(colour));
    axis->setTickLength(0, 10);
    axis->setSubTicks(true);
    axis->setSubTickLength(0, 5);
}

void SetLabels(QCPAxis* axis, bool on, const QFont& font, const QColor& colour)
{
    axis->setTickLabels(on);
    if (!on)
        return;
    axis->setTickLabelFont(font);
    axis->setTickLabelColor(colour);
}

void SetGrid(QCPAxis* axis, bool on, const QColor& colour)
{
    axis->grid()->setVisible(on);
    if (!on)
        return;
    axis->grid()->setPen(QPen(QBrush(colour), 2, Qt::SolidLine));
    axis->grid()->setSubGridVisible(true);
    axis->grid()->setSubGridPen(QPen(QBrush(colour), 1, Qt::DotLine));
}

// The value axis's tick positions in Qt's form (a 32-bit count, then the
// values); false for a count the stream cannot hold.
bool ReadPositions(QDataStream& stream, QVector<double>& positions)
{
    quint32 count = 0;
    stream >> count;
    if (stream.status() != QDataStream::Ok || !StreamRead::CountFits(stream, count, sizeof(double), MaxTicks))
        return false;
    positions.resize(int(count));
    for (double& position : positions)
        stream >> position;
    return stream.status() == QDataStream::Ok;
}

QRect ReadRect(QDataStream& stream)
{
    QRect rect;
    stream >> rect;
    return rect;
}

} // namespace RealTimeBarLook

RealTimeBar::RealTimeBar(QDataStream& stream, const ObjectContext& context)
    : QWidget(context.parent)
    , m_Plot(ChartCanvas::Take(this))
    , m_Buffers(context.services->bars)
{
    using StreamRead::Checked;
    m_Kept.MadeOn(context);
    // the plot is laid out from the chart's size
    ObjectFactory::TakePlace(this, stream, RealTimeBarLook::ReadRect(stream));
    m_Plot->setGeometry(rect());
    // the bars in a buffer of their own: the background, grid and axes
    // below and above them are drawn from the pictures kept for the run
    m_Plot->layer(QString::fromLatin1(ChartPlot::CurvesLayer()))->setMode(QCPLayer::lmBuffered);
    BaseExDisplayFnc* display = nullptr;
    const bool conditionRead = NewExDisplayFnc(stream, display);
    m_Display = DisplayCondition::Kept(display);
    if (!conditionRead || stream.status() != QDataStream::Ok)
        return;
    QColor chart, plotArea, axisColour, gridColour;
    stream >> m_Buffer >> Checked(chart) >> Checked(plotArea) >> Checked(axisColour) >> Checked(gridColour);
    if (stream.status() != QDataStream::Ok)
        return;
    m_Plot->setBackground(QBrush(chart));
    // the plot claims to cover its place; a see-through colour lets the
    // screen under the chart show, so Qt must paint that first
    m_Plot->setAttribute(Qt::WA_OpaquePaintEvent, chart.alpha() == 255);
    m_Plot->xAxis->axisRect()->setBackground(QBrush(plotArea));
    if (!ReadValueAxis(stream, axisColour, gridColour) || !ReadCategoryAxis(stream, axisColour, gridColour)
        || !ReadBars(stream))
        return;
    TakeValues(true);
    if (stream.status() == QDataStream::Ok)
        m_Kept.ReadWhole();
}

bool RealTimeBar::Keepable() const
{
    return m_Kept.Known() && KeptRecord::AtRest(this, m_Plot) && KeptRecord::NotHiddenByCondition(this);
}

bool RealTimeBar::MadeAgainBy(QDataStream& stream, const ObjectContext& context) const
{
    return context.parent && context.services->bars == m_Buffers && m_Kept.MadeAgainBy(stream, context);
}

void RealTimeBar::PutAway()
{
    m_Kept.LetGo(this);
    m_Display.reset();
    m_Plot->PutAway();
}

void RealTimeBar::Reuse(QDataStream& stream, const ObjectContext& context)
{
    const qint64 start = ScreenFile::Position(stream);
    setParent(context.parent);
    m_Kept.TakenBy(context);
    // its place is the one it has; all after the display condition is as
    // it stands
    RealTimeBarLook::ReadRect(stream);
    BaseExDisplayFnc* display = nullptr;
    NewExDisplayFnc(stream, display);
    m_Display = DisplayCondition::Kept(display);
    m_Kept.SkipRest(stream, start);
    m_Plot->TakenAgain();
    // the values the buffer holds now, as a new chart takes them
    TakeValues(true);
}

RealTimeBar::~RealTimeBar()
{
    // the group, the plot's child, goes before the plot is left for the
    // next chart, which deletes the series
    m_Group.reset();
    ChartCanvas::Leave(m_Plot);
}

void RealTimeBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_Plot->setGeometry(rect());
}

bool RealTimeBar::ReadValueAxis(QDataStream& stream, const QColor& axisColour, const QColor& gridColour)
{
    using namespace RealTimeBarLook;
    QSharedPointer<QCPAxisTickerText> ticker(new QCPAxisTickerText);
    m_Plot->yAxis->setTicker(ticker);
    bool scale = false;
    stream >> scale;
    if (stream.status() != QDataStream::Ok)
        return false;
    if (!scale) {
        // a bare axis line: no range to mark
        m_Plot->yAxis->setBasePen(AxisPen(axisColour));
        return true;
    }
    QVector<double> positions;
    QStringList labels;
    qint8 ticks = 0, subTicks = 0;
    bool withLabels = false, withUnit = false, withTicks = false, grid = false;
    QFont font;
    double minimum = 0, maximum = 0;
    if (!ReadPositions(stream, positions))
        return false;
    StreamRead::ReadStringList(stream, labels);
    stream >> ticks >> subTicks >> withLabels;
    if (withLabels) {
        stream >> KeptFonts::Font(font) >> withUnit;
        if (withUnit)
            stream >> m_Unit;
    }
    stream >> withTicks >> grid >> minimum >> maximum;
    if (stream.status() != QDataStream::Ok)
        return false;
    for (int i = 0; i < positions.size(); ++i)
        ticker->addTick(positions.at(i), i < labels.size() ? labels.at(i) : QString());
    ticker->setTickCount(qMax(1, int(ticks)));
    ticker->setSubTickCount(qMax(0, int(subTicks)));
    ticker->setTickStepStrategy(QCPAxisTicker::tssMeetTickCount);
    SetLabels(m_Plot->yAxis, withLabels, font, axisColour);
    SetTicks(m_Plot->yAxis, withTicks, axisColour, true);
    SetGrid(m_Plot->yAxis, grid, gridColour);
    m_Plot->yAxis->setRange(minimum, maximum);
    return true;
}

bool RealTimeBar::ReadCategoryAxis(QDataStream& stream, const QColor& axisColour, const QColor& gridColour)
{
    using namespace RealTimeBarLook;
    qint8 values = 0, groups = 0;
    QStringList labels;
    stream >> values >> groups;
    StreamRead::ReadStringList(stream, labels);
    if (stream.status() != QDataStream::Ok)
        return false;
    if (values < 0 || groups < 0 || groups > MaxGroups) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    m_ValueCount = values;
    m_GroupCount = groups;
    bool withLabels = false, withTicks = false, grid = false;
    QFont font;
    stream >> withLabels;
    if (withLabels)
        stream >> KeptFonts::Font(font);
    stream >> withTicks >> grid;
    if (stream.status() != QDataStream::Ok)
        return false;
    QSharedPointer<QCPAxisTickerText> ticker(new QCPAxisTickerText);
    for (int i = 0; i < m_ValueCount; ++i)
        ticker->addTick(i + 1, i < labels.size() ? labels.at(i) : QString());
    ticker->setSubTickCount(2);
    ticker->setTickStepStrategy(QCPAxisTicker::tssMeetTickCount);
    m_Plot->xAxis->setTicker(ticker);
    m_Plot->xAxis->setRange(0, m_ValueCount + 1);
    m_Plot->xAxis->setOffset(5);
    SetLabels(m_Plot->xAxis, withLabels, font, axisColour);
    SetTicks(m_Plot->xAxis, withTicks, axisColour, false);
    SetGrid(m_Plot->xAxis, grid, gridColour);
    return true;
}

bool RealTimeBar::ReadBars(QDataStream& stream)
{
    using StreamRead::Checked;
    if (!StreamRead::CountFits(stream, quint64(m_GroupCount), RealTimeBarLook::MinBarBytes)) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    m_Group.reset(new QCPBarsGroup(m_Plot));
    for (int i = 0; i < m_GroupCount; ++i) {
        QPen pen;
        bool filled = false;
        QColor fill;
        stream >> KeptPens::Pen(pen) >> filled;
        if (filled)
            stream >> Checked(fill);
        if (stream.status() != QDataStream::Ok)
            return false;
        QCPBars* bars = m_Plot->NewBars();
        bars->setAntialiased(false);
        bars->setPen(pen);
        if (filled)
            bars->setBrush(QBrush(fill));
        bars->setWidthType(QCPBars::wtPlotCoords);
        bars->setWidth(bars->width() / m_GroupCount);
        bars->setBarsGroup(m_Group.get());
        m_Bars.append(bars);
    }
    m_Group->setSpacingType(QCPBarsGroup::stAbsolute);
    m_Group->setSpacing(m_ValueCount == 1 && m_GroupCount > 0 ? width() / (2 * m_GroupCount) : 2);
    return true;
}

bool RealTimeBar::TakeValues(bool zeros)
{
    const QVector<QVector<double>> buffer =
        m_Buffers ? m_Buffers->GetOneBarBuff(m_Buffer) : QVector<QVector<double>>();
    QVector<double> keys;
    for (int k = 1; k <= m_ValueCount; ++k)
        keys << k;
    m_Shown.resize(m_Bars.size());
    bool changed = false;
    for (int i = 0; i < m_Bars.size(); ++i) {
        QVector<double> values = i < buffer.size() ? buffer.at(i) : QVector<double>();
        if (values.isEmpty() && zeros)
            values.fill(0.0, m_ValueCount);
        values.resize(qMin(values.size(), m_ValueCount));
        if (values == m_Shown.at(i) && !zeros)
            continue;
        m_Bars[i]->setData(keys.mid(0, values.size()), values);
        m_Shown[i] = std::move(values);
        changed = true;
    }
    return changed;
}

void RealTimeBar::slotTimeUpdate()
{
    DisplayCondition::Apply(this, m_Display.get());
}

void RealTimeBar::slotBarUpdate()
{
    // a cleared buffer shows no bars until its next sample; a buffer read
    // again with the same values leaves the chart as it is
    if (TakeValues(false))
        m_Plot->replot(QCustomPlot::rpRefreshHint);
}
