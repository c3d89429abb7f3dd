/*
 * Moves a chart's X window over the span of data that DataSpan reports, and turns a touch into a
 * cursor and register writes. Stepping, left alignment, handle size and slider moves start from
 * DataSpan and do nothing when it reports no data. While the scroll bar holds, stepping leaves the
 * window alone; otherwise it follows the newest point and puts the slider back at its end. Scroll
 * bar, cursor line and text are optional and null until their set-up method has run.
 */
#include "charts/TrendPlot.h"

#include "charts/ChartCanvas.h"
#include "charts/HorizontalScrollBar.h"
#include "DataAccess.h"
#include "PanelLog.h"

#include <QMouseEvent>
#include <QVBoxLayout>
#include <qcustomplot.h>

#include <algorithm>

TrendPlot::TrendPlot(QWidget* parent, const QRect& rect)
    : ChartPlot(parent, rect)
{
}

void TrendPlot::AddScrollBar()
{
    m_ScrollBar = new HorizontalScrollBar(this);
    // the scroll bar's window colour is the chart's, as when the chart's
    // palette held it
    QPalette palette = m_ScrollBar->palette();
    palette.setBrush(QPalette::All, QPalette::Window, Background());
    m_ScrollBar->setPalette(palette);
    AddBelowPlot(m_ScrollBar);
    connect(m_ScrollBar, &HorizontalScrollBar::SignalValueChanged, this, &TrendPlot::SlotSliderValueChanged);
}

void TrendPlot::SetCurveStyle(int count, bool markers, bool lines, const QVector<QPen>& pens,
                              const QVector<bool>& fills)
{
    // Too short a list adds no curve at all. The order in which the graphs are added here is the
    // index by which SlotMouseRelease pairs them with m_CursorRegisters.
    if (count == 0 || pens.size() < count || fills.size() < count)
        return;
    for (int i = 0; i < count; ++i) {
        QCPGraph* graph = m_Plot->NewGraph();
        SetPlottableStyle(graph, pens[i], markers, lines, fills[i]);
    }
}

void TrendPlot::InitVerticalReferLine(const QColor& colour)
{
    if (m_CursorLine)
        return;
    // The plot owns the item once it is constructed, so nothing here deletes it.
    m_CursorLine = new QCPItemStraightLine(m_Plot);
    m_CursorLine->setPen(QPen(colour));
    PlaceCursorLine();
}

void TrendPlot::PlaceCursorLine()
{
    const QCPRange x = m_Plot->xAxis->range();
    const QCPRange y = m_Plot->yAxis->range();
    const double at = (x.lower + x.upper) / 1.5;
    // The item draws an endless line through both points: their equal X makes it vertical, and the
    // Y values need only differ.
    m_CursorLine->point1->setCoords(at, y.lower);
    m_CursorLine->point2->setCoords(at, y.upper);
}

void TrendPlot::InitTextLabel(const QFont& font, const QColor& colour)
{
    if (m_CursorText)
        return;
    m_CursorText = new QCPItemText(m_Plot);
    m_CursorText->setPositionAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Placed by ratio of the axis rectangle, the text stays in the corner when the ranges move.
    m_CursorText->position->setType(QCPItemPosition::ptAxisRectRatio);
    m_CursorText->position->setCoords(0, 0);
    m_CursorText->setFont(font);
    m_CursorText->setColor(colour);
    // AtRest takes any text here as a sign that a touch has placed the cursor.
    m_CursorText->setText(QString());
}

bool TrendPlot::AtRest() const
{
    if ((m_CursorText && !m_CursorText->text().isEmpty()) || (m_ScrollBar && m_ScrollBar->Hold()))
        return false;
    // a part in focus loses it as the chart leaves its screen
    return ChartPlot::AtRest();
}

void TrendPlot::SetBackTouch()
{
    if (m_CursorLine)
        PlaceCursorLine();
    if (m_CursorText)
        m_CursorText->setText(QString());
    if (m_ScrollBar)
        m_ScrollBar->Renew();
}

void TrendPlot::XAxisStepping()
{
    if (m_ScrollBar && m_ScrollBar->Hold())
        return;
    double oldest = 0, newest = 0;
    if (!DataSpan(oldest, newest))
        return;
    const QCPRange range = m_Plot->xAxis->range();
    const double width = range.size();
    if (newest > range.upper) {
        // With a window of 0 to 100, a newest point at 101 steps it by 20 to 20..120, so that it
        // does not move for every sample. A point at 150 is further out than a fifth and steps it
        // by 50, to end exactly there.
        const double step = std::max(newest - range.upper, width / 5);
        SetXAxisRange(range.lower + step, range.upper + step);
    } else if (newest < range.lower) {
        // the data started again
        SetXAxisRange(newest, newest + width);
    }
    // Reached even when the window did not move, so the slider returns to its end on the first
    // step with data after a hold.
    if (m_ScrollBar)
        m_ScrollBar->SetValue(m_ScrollBar->Maximum(), true);
}

void TrendPlot::CurveAlignLLeft(bool orEqual)
{
    double oldest = 0, newest = 0;
    if (!DataSpan(oldest, newest))
        return;
    const double width = m_Plot->xAxis->range().size();
    const double span = newest - oldest;
    // Data from 30 to 70 in a window 100 wide puts the window at 30..130. A wider span leaves it
    // where it is.
    if (span < width || (orEqual && span == width))
        SetXAxisRange(oldest, oldest + width);
}

void TrendPlot::UpdateHScrollBar()
{
    double oldest = 0, newest = 0;
    // Written as a negation, the test also refuses a NaN span; a zero span would be the divisor
    // below.
    if (!m_ScrollBar || !DataSpan(oldest, newest) || !(newest - oldest > 0))
        return;
    const QCPRange range = m_Plot->xAxis->range();
    double size = range.size() / (newest - oldest);
    // A window of 50 over a span of 200 gives 0.25. A window as wide as the data can still have
    // older points to its left, and 0.9 keeps the handle short of full size then.
    if (size >= 1 && oldest < range.lower)
        size = 0.9;
    m_ScrollBar->SetHandleSize(size);
}

void TrendPlot::SlotSliderValueChanged(int value)
{
    double oldest = 0, newest = 0;
    if (!m_ScrollBar || !SliderMoves() || m_ScrollBar->Maximum() - m_ScrollBar->Minimum() < 1
        || !DataSpan(oldest, newest) || newest - oldest < 0)
        return;
    // The slider runs over where the window can start: at its maximum the
    // window ends at the newest point, so that resuming shows the newest
    // data rather than an empty window right of it.
    const double width = m_Plot->xAxis->range().size();
    // Data from 0 to 1000 in a window of 200 leaves a travel of 800: on a slider of 0 to 100,
    // value 50 shows 400..600 and value 100 shows 800..1000. Data narrower than the window has no
    // travel, and every value starts the window at the oldest point.
    const double travel = std::max(newest - oldest - width, 0.0);
    const double x = oldest + double(value - m_ScrollBar->Minimum()) / (m_ScrollBar->Maximum() - m_ScrollBar->Minimum()) * travel;
    SetXAxisRange(x, x + width);
}

bool TrendPlot::XWidthFromRegister(double& width) const
{
    return ChartPlot::ReadNumber(m_XRangeReg, width);
}

void TrendPlot::ApplyXWidth(double width)
{
    const QCPRange range = m_Plot->xAxis->range();
    // The negated test refuses NaN as well. The cast cuts the difference towards zero: from a
    // width of 100, 100.9 changes nothing and 101 is applied.
    if (!(width > 0) || qint64(range.size() - width) == 0)
        return;
    SetXAxisRange(range.lower, range.lower + width);
}

int TrendPlot::GetClosest(const QVector<double>& keys, double x)
{
    // This finds the first key above x. For keys 10, 20, 30, an x of 14 gives index 0, and 15 is a
    // tie that gives index 1. No keys would give -1, so callers test for that first.
    const auto above = std::upper_bound(keys.cbegin(), keys.cend(), x);
    if (above == keys.cend())
        return keys.size() - 1;
    const int index = int(above - keys.cbegin());
    if (index > 0 && x - keys[index - 1] < keys[index] - x)
        return index - 1;
    return index;
}

void TrendPlot::WriteAddr(const QVector<StcRegTriple>& registers, const QVector<double>& values)
{
    for (int i = 0; i < values.size() && i < registers.size(); ++i) {
        const StcRegTriple& reg = registers[i];
        const double value = values[i];
        // The integer classes drop the fraction, so 12.7 is written as 12; class 4 keeps it.
        switch (RegAttr::ValueClass(reg.attribute)) {
        case 0:
            DataWrite<unsigned short>(reg.address, reg.sendCode, reg.attribute, static_cast<unsigned short>(value));
            break;
        case 1:
            DataWrite<short>(reg.address, reg.sendCode, reg.attribute, static_cast<short>(value));
            break;
        case 2:
            DataWrite<unsigned int>(reg.address, reg.sendCode, reg.attribute, static_cast<unsigned int>(value));
            break;
        case 3:
            DataWrite<int>(reg.address, reg.sendCode, reg.attribute, static_cast<int>(value));
            break;
        case 4:
            DataWrite<float>(reg.address, reg.sendCode, reg.attribute, static_cast<float>(value));
            break;
        default:
            qCDebug(lcScreens) << Q_FUNC_INFO << "address type is wrong!";
            break;
        }
    }
}

void TrendPlot::SlotMouseRelease(QMouseEvent* event)
{
    if (!m_CursorLine || m_Plot->graphCount() == 0)
        return;
    const double x = m_Plot->xAxis->pixelToCoord(qRound(event->localPos().x()));
    // the points without a value that break a curve at a gap are no place
    // for the cursor
    QVector<double> keys;
    // The first curve alone decides where the cursor can stand. The container keeps its points
    // sorted by key, as GetClosest needs.
    for (const QCPGraphData& point : *m_Plot->graph(0)->data()) {
        if (!qIsNaN(point.value))
            keys.append(point.key);
    }
    if (keys.isEmpty())
        return;
    const double at = keys[GetClosest(keys, x)];
    // Each curve gives its own point nearest the cursor: a curve that lost
    // points to invalid BCD digits has other indexes than the first.
    QVector<StcRegTriple> registers;
    QVector<double> values;
    for (int i = 0; i < m_Plot->graphCount() && i < m_CursorRegisters.size(); ++i) {
        const QSharedPointer<QCPGraphDataContainer> data = m_Plot->graph(i)->data();
        QVector<double> graphKeys, graphValues;
        graphKeys.reserve(data->size());
        graphValues.reserve(data->size());
        for (const QCPGraphData& point : *data) {
            if (!qIsNaN(point.value)) {
                graphKeys.append(point.key);
                graphValues.append(point.value);
            }
        }
        // Skipping the register together with the curve keeps both lists paired by index; that
        // register is not written.
        if (graphKeys.isEmpty())
            continue;
        registers.append(m_CursorRegisters[i]);
        // Measured from the cursor, not from the touch: a touch at 15.5 on first-curve keys 10 and
        // 20 sets the cursor at 20, and a curve with keys 10 and 22 then gives its value at 22.
        values.append(graphValues.at(GetClosest(graphKeys, at)));
    }
    WriteAddr(registers, values);
    const QCPRange y = m_Plot->yAxis->range();
    m_CursorLine->point1->setCoords(at, y.lower);
    m_CursorLine->point2->setCoords(at, y.upper);
    if (m_CursorText)
        m_CursorText->setText(CursorLabel(at));
    m_Plot->QueueReplot();
}
