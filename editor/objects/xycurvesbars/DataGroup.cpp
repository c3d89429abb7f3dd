/*
 * Draws the data-group chart in the editor and writes its panel record, both from the properties
 * in DataGroupData. ScaleLabels and TickPositions derive the value axis's texts and positions,
 * with MovePoint setting the decimals. The painters share one geometry, DataGroupRecord::Layout,
 * rebuilt from the object's rectangle on each call so that ticks, grid and plot line up. Addresses
 * and Record describe the registers and the stored fields as tables that are built once. The
 * picture shows sample bars in place of measured values.
 */
#include "xycurvesbars/DataGroup.h"

#include "charts/ChartAddressRows.h"
#include "charts/ChartDefaults.h"
#include "charts/ChartPanelRecord.h"
#include "charts/ChartValueAxis.h"
#include "RecordContext.h"
#include "Utility.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QPainter>
#include <QPolygonF>

#include <cmath>

namespace DataGroupRecord {

constexpr qint8 Kind = 15;

// The bars' outline and fill colours, bar 1 to 6.
QColor BarColour(int bar)
{
    static const QColor colours[] = {Qt::blue, Qt::red, Qt::green, QColor(255, 0, 255), QColor(0, 255, 255),
                                     Qt::yellow};
    // The index is clamped, so a bar number outside 0 to 5 gets the nearest end's colour instead
    // of reading past the array.
    return colours[qBound(0, bar, 5)];
}

// The panel has data-group displays from V105 on: the collection takes
// their registers only then.
bool Collected(const AddressWalk& walk)
{
    // Walks other than the collection pass whatever the target is, so the addresses stay visible
    // to them on older panels too.
    return walk.walker != AddressWalk::Collection || walk.TargetAtLeast(105);
}

QPen ChartPen(const QColor& colour, qreal width, Qt::PenStyle style = Qt::SolidLine)
{
    return QPen(QBrush(colour), width, style, Qt::SquareCap, Qt::BevelJoin);
}

// The drawing's geometry in the object's local rectangle.
struct Layout
{
    // Sizes are shares of the rectangle, so the chart scales with the object. At the origin with w
    // 520 and h 600: axisX 91, yBottom 480, yTop 30, floorY 500, x0 106, xEnd 496, and the plot
    // runs from (101.4, 18) to (506.4, 488). Both axes are 0.75 of their side long; the value axis
    // starts above floorY, where the category axis lies.
    explicit Layout(const QRectF& r)
        : x(r.x()), y(r.y()), w(r.width()), h(r.height())
    {
        axisX = x + w / 8 + w / 20;
        yBottom = y + h - h / 5;
        yTop = yBottom - 0.75 * h;
        floorY = y + h - h / 6;
        x0 = x + 2 * w / 13 + w / 20;
        xEnd = x0 + 0.75 * w;
        plot = QRectF(QPointF(axisX + w / 50, yTop - h / 50), QPointF(xEnd + w / 50, floorY - h / 50));
    }
    qreal x, y, w, h;
    qreal axisX, yBottom, yTop, floorY, x0, xEnd;
    QRectF plot;
};

// Cuts towards zero. Ticks and grid lines both go through it with the same formula, so a grid line
// lands on the same pixel as its tick.
int Trunc(qreal v)
{
    return int(v);
}

} // namespace DataGroupRecord

// A new object starts with three bars on word addresses 0 to 2 and their texts HW1 to HW3. Address
// and text have to name the same register, because the dialog parses the text again into the
// address. The later bars get only the word flag, a fill and a colour; their texts stay empty.
DataGroupData::DataGroupData()
{
    readTriggerAddr = ChartDefaults::PanelAddr(false, QStringLiteral("0.0"));
    clearTriggerAddr = ChartDefaults::PanelAddr(false, QStringLiteral("0.1"));
    spareAddr.wordFlag = true;
    for (int i = 0; i < MaxBars; ++i) {
        readStartAddr[size_t(i)].wordFlag = true;
        barPen[size_t(i)].fill = true;
        barPen[size_t(i)].colour = DataGroupRecord::BarColour(i);
    }
    for (int i = 0; i < 3; ++i) {
        readStartAddr[size_t(i)] = ChartDefaults::PanelAddr(true, QString::number(i));
        readStartText[size_t(i)] = QStringLiteral("HW%1").arg(i + 1);
    }
}

// Works on the text, so no digit is lost to rounding in the plain form. p counts the characters
// before the point and digits leaves out a minus sign, which keeps inserted zeros behind the sign:
// "-5" by 2 gives "-0.05", "75" by 2 gives "0.75", and "12.5" by 1 gives "1.25".
QString DataGroupData::MovePoint(const QString& text, int places)
{
    if (places <= 0)
        return text;
    // "1e+06" by 2 places is divided instead and comes back as "10000".
    if (text.contains(QLatin1Char('e'))) {
        // an exponent form has no digits to move the point over
        return QString::number(text.toDouble() / std::pow(10.0, places), 'g', 6);
    }
    QString t = text;
    const int point = t.indexOf(QLatin1Char('.'));
    const int p = point < 0 ? t.size() : point;
    const int sign = t.startsWith(QLatin1Char('-')) ? 1 : 0;
    const int digits = p - sign;
    if (point >= 0)
        t.remove(point, 1);
    if (digits > places)
        t.insert(p - places, QLatin1Char('.'));
    else if (digits == places)
        t.insert(sign, QStringLiteral("0."));
    else
        t.insert(sign, QStringLiteral("0.") + QString(places - digits, QLatin1Char('0')));
    return t;
}

// Gives major + 1 texts, or none while the marks are off. With 0 to 1000, 4 major and 2 minor
// divisions, the step is 250, i runs to 8, and the even i give 0, 250, 500, 750 and 1000.
QStringList DataGroupData::ScaleLabels() const
{
    QStringList labels;
    if (!showScaleYMark)
        return labels;
    // counts of 0 never come from the dialog; they draw as one division
    const int major = qMax(1, int(majorScaleY));
    const int minor = qMax(1, int(minorScaleY));
    // The ends are widened to double before subtracting, as the difference of two 32-bit values
    // can overflow an int.
    const float step = float((double(yMax) - double(yMin)) / major);
    float value = float(yMin);
    for (int i = 0; i <= major * minor; ++i) {
        if (i % minor != 0)
            continue;
        // The last label takes yMax itself, so rounding errors added up in value never show at the
        // top of the axis.
        const float v = i == major * minor ? float(yMax) : value;
        QString text = MovePoint(QString::number(double(v), 'g', 6), yFracDigits);
        // The trip through a number drops the zeros that moving the point left behind: 1000 with 2
        // decimals is "10.00" first and "10" after this. The unit is added afterwards, since
        // toFloat() would fail on a text that carries it.
        text = QString::number(double(text.toFloat()), 'g', 6);
        if (showUnit && !unit.isEmpty())
            text += unit;
        labels << text;
        value += step;
    }
    return labels;
}

// Gives one tick per major division plus yMax, to match the entries of ScaleLabels. A count of 0
// or 1 gives just yMin and yMax, so nothing is divided by 0. The positions stay in raw register
// units; the decimals affect the texts alone.
QVector<double> DataGroupData::TickPositions() const
{
    QVector<double> ticks;
    const int major = majorScaleY;
    if (major > 1) {
        const double step = (double(yMax) - double(yMin)) / major;
        double value = yMin;
        for (int i = 0; i < major; ++i, value += step)
            ticks << value;
    } else {
        ticks << yMin;
    }
    ticks << yMax;
    return ticks;
}

DataGroup::DataGroup(const QRectF& rect, QGraphicsItem* parent)
    : ObjectClass(rect, parent)
{
    SetBrushColor(QColor(192, 192, 192));
}

// Lists each register the object uses, with its role, its width, the walks that see it and its
// dialog field. The final index list sets the order of the roles, mixing the single rows with the
// list of bars, so its numbers have to follow when a row is added or moved.
const AddressTable<DataGroupData>& DataGroup::Addresses()
{
    using Data = DataGroupData;
    using Row = AddressRow<Data>;
    using namespace AddressRows;
    // "-读取地址0", "-读取地址1", ...: each bar's start register by its number from 0
    AddressListRow<Data> bars{QT_TRANSLATE_NOOP("AddressRoles", "-读取地址"), "",
                              [](const Data& d) { return d.Bars(); },
                              [](Data& d, int i) -> StcAddr& { return d.readStartAddr[size_t(i)]; },
                              [](const Data&, int, const AddressWalk& walk) { return DataGroupRecord::Collected(walk); },
                              BarSlot};
    bars.readOf = [](const Data& d, int) { return WordRead(d.dataType); };
    // every value of the run the panel reads from the start register
    bars.usesOf = [](const Data& d, int, const AddressWalk&) {
        // Three values of a type that takes two registers make a run of 6 registers from the start
        // address.
        return ChartAddressRows::AlwaysRead(quint8(d.Values() * Utility::GetRegCount(d.dataType)));
    };
    static const AddressTable<Data> table(
        {{Row{QT_TRANSLATE_NOOP("AddressRoles", "-读取触发位"), [](Data& d) -> StcAddr& { return d.readTriggerAddr; },
              false, [](const Data&) { return BitRead(); },
              [](const Data&, const AddressWalk& walk) { return DataGroupRecord::Collected(walk); }, nullptr,
              ReadTriggerSlot, "editReadTriggerAddr", QT_TRANSLATE_NOOP("AddressRoles", "读取触发位地址"),
              [](const Data& d, const AddressWalk&) { return ChartAddressRows::TriggerUses(d.readTriggerAutoReset); }},
          Row{QT_TRANSLATE_NOOP("AddressRoles", "-清除触发位"), [](Data& d) -> StcAddr& { return d.clearTriggerAddr; },
              false, [](const Data&) { return BitRead(); },
              [](const Data&, const AddressWalk& walk) { return DataGroupRecord::Collected(walk); }, nullptr,
              ClearTriggerSlot, "editClearTriggerAddr", QT_TRANSLATE_NOOP("AddressRoles", "清除触发位地址"),
              [](const Data& d, const AddressWalk&) { return ChartAddressRows::TriggerUses(d.clearTriggerAutoReset); }},
          // an old project's axis range: the address tools show, check and move it; the panel never
          // reads it, so the build does not poll it
          Row{QT_TRANSLATE_NOOP("AddressRoles", "-坐标轴-值范围"), [](Data& d) -> StcAddr& { return d.spareAddr; },
              true, [](const Data&) { return WordRead(DataType_UInt16); },
              [](const Data& d, const AddressWalk& walk) {
                  return d.spareFlag && walk.walker != AddressWalk::Collection;
              },
              nullptr, AxisRangeSlot, "", ""},
          DisplayCondition<Data>()}},
        {bars},
        // the read trigger, the bars it reads, the clear trigger, the axis range, the display condition
        {0, AddressTable<Data>::ListAt(0), 1, 2, 3});
    return table;
}

// Names the stored fields in record order. A property added to DataGroupData is not stored until
// it has a row here, and moving a row changes the layout of the record. barBufferNo has no row,
// although CompileToPanel writes it. The arrays are taken whole, whatever barCount says.
const RecordLayout<DataGroup>& DataGroup::Record()
{
    using Layout = RecordLayout<DataGroup>;
    using T = DataGroup;
    static const Layout layout = {
        ObjectRecord::HeadRecord<T>(),
        Layout::Value(&T::m_Brush),
        Layout::Value(&T::transparency),
        Layout::Value(&T::dataType),
        Layout::Value(&T::readTriggerAddr),
        Layout::Value(&T::readTriggerAutoReset),
        Layout::Each(&T::readStartAddr),
        Layout::Each(&T::readStartText),
        Layout::Value(&T::clearTriggerAddr),
        Layout::Value(&T::clearTriggerAutoReset),
        Layout::Value(&T::barCount),
        Layout::Value(&T::currentBar),
        Layout::Value(&T::readCount),
        Layout::Value(&T::plotColor),
        Layout::Value(&T::scaleColor),
        Layout::Value(&T::gridColor),
        Layout::Value(&T::showScaleX),
        Layout::Value(&T::majorScaleX),
        Layout::Value(&T::minorScaleX),
        Layout::Value(&T::showGridX),
        Layout::Value(&T::showScaleXMark),
        Layout::Value(&T::scaleXMarkFontSize),
        Layout::Value(&T::showScaleY),
        Layout::Value(&T::majorScaleY),
        Layout::Value(&T::minorScaleY),
        Layout::Value(&T::showGridY),
        Layout::Value(&T::showScaleYMark),
        Layout::Value(&T::scaleYMarkFontSize),
        Layout::Value(&T::yMin),
        Layout::Value(&T::yMax),
        Layout::Value(&T::spareFlag),
        Layout::Value(&T::spareAddr),
        Layout::Value(&T::yTotalDigits),
        Layout::Value(&T::yFracDigits),
        Layout::Value(&T::showUnit),
        Layout::Value(&T::unit),
        Layout::Each(&T::barPen),
        Layout::Block(ObjectConditions::DisplayRecord(), &T::conditions),
        Layout::Marker(ObjectRecord::EndMarker),
    };
    return layout;
}

void DataGroup::AddOwnOperations(ObjectType& operations)
{
    // The cast has to pass through DataGroup: StcBarBuffer is a separate base, and only the
    // conversion from the full type finds its place in the object. The cast is unchecked, so the
    // item must be a DataGroup.
    operations.barBuffer = [](QGraphicsItem* item) -> StcBarBuffer* { return static_cast<DataGroup*>(item); };
}

// Replaces whatever alpha the brush has. paint() fills with m_Brush directly, so picture and
// record agree only while the brush carries the same alpha, which the dialog's WriteOwn sees to.
QColor DataGroup::BackgroundColour() const
{
    QColor colour = m_Brush.color();
    colour.setAlpha(transparency);
    return colour;
}

// The order and the width of the fields are the format itself. Each optional part follows the flag
// that announces it, so a reader knows whether to expect it. An older target returns before the
// first byte.
int DataGroup::CompileToPanel(QDataStream& s, const RecordContext& context) const
{
    if (!context.TargetAtLeast(105))
        return 0;
    ChartPanelRecord::WriteHead(s, DataGroupRecord::Kind, *this, conditions, context);
    s << qint16(barBufferNo) << BackgroundColour() << plotColor << scaleColor << gridColor;
    // Equal ends leave no range to divide. Then false is all that is written for the value axis,
    // and the record goes on with the groups.
    const bool valueAxis = yMax != yMin;
    s << valueAxis;
    if (valueAxis) {
        // The record takes the minor ticks between two major ones, not the divisions: 2 divisions
        // are written as 1. The label list is empty while the marks are off, but is still written.
        s << TickPositions() << QVector<QString>::fromList(ScaleLabels()) << qint8(majorScaleY)
          << qint8(minorScaleY - 1) << showScaleYMark;
        if (showScaleYMark) {
            s << ChartValueAxis::MarkFont(scaleYMarkFontSize) << showUnit;
            if (showUnit)
                s << unit;
        }
        s << showScaleY << showGridY << double(yMin) << double(yMax);
    }
    QVector<QString> groups;
    // One name per value read, "Group0" onwards, so the names agree with the count written after
    // the loop. The category axis's division counts are not written.
    for (int i = 0; i < Values(); ++i)
        groups << QStringLiteral("Group%1").arg(i);
    s << qint8(Values()) << qint8(Bars()) << groups << showScaleXMark;
    if (showScaleXMark)
        s << ChartValueAxis::MarkFont(scaleXMarkFontSize);
    s << showScaleX << showGridX;
    for (int i = 0; i < Bars(); ++i) {
        const StcCurvePen& pen = barPen[size_t(i)];
        s << pen.GetPen() << pen.fill;
        if (pen.fill)
            s << pen.colour;
    }
    return 0;
}

// The order is the stacking: the background first, the plot area before the grid because its fill
// would cover the lines, and the bars last. save() and restore() keep pens, brush and font from
// leaking to the caller.
void DataGroup::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF r = GetLocalRect();
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_Brush);
    painter->drawRect(r);
    PaintValueAxis(painter, r);
    PaintCategoryAxis(painter, r);
    PaintPlotArea(painter, r);
    PaintGrid(painter, r);
    PaintSampleBars(painter, r);
    painter->restore();
}

void DataGroup::PaintValueAxis(QPainter* painter, const QRectF& r) const
{
    using namespace DataGroupRecord;
    if (!showScaleY)
        return;
    const Layout g(r);
    const int major = qMax(1, int(majorScaleY));
    const int minor = qMax(1, int(minorScaleY));
    const float valueStep = float((double(yMax) - double(yMin)) / major);
    painter->setPen(ChartPen(scaleColor, 2));
    // With yMin equal to yMax the ticks and labels are left out and just the axis line is drawn.
    if (valueStep != 0.0f) {
        QFont font = painter->font();
        font.setPixelSize(qMax(1, int(scaleYMarkFontSize)));
        painter->setFont(font);
        const QStringList labels = ScaleLabels();
        const float pixelStep = float(0.75 * g.h / major / minor);
        // The extra half pixel keeps the top tick when rounding in the single-precision step
        // carries it slightly past the axis. With h 600 and 4 by 2 divisions the step is 56.25,
        // and the ninth tick stands 450 above yBottom.
        for (int i = 0; i <= major * minor && i * pixelStep <= 0.75 * g.h + 0.5; ++i) {
            const qreal yTick = g.yBottom - i * pixelStep;
            if (i % minor == 0) {
                painter->drawLine(Trunc(g.axisX), Trunc(yTick), Trunc(g.axisX - g.w / 40), Trunc(yTick));
                const int label = i / minor;
                // ScaleLabels is empty while the marks are off, so this test drops the texts and
                // keeps the ticks.
                if (label < labels.size())
                    painter->drawText(QRectF(g.axisX - g.w / 7, yTick - g.h / 20, g.w / 10, g.h / 10),
                                      Qt::AlignRight | Qt::AlignVCenter, labels.at(label));
            } else {
                painter->drawLine(Trunc(g.axisX), Trunc(yTick), Trunc(g.axisX - g.w / 60), Trunc(yTick));
            }
        }
    }
    painter->drawLine(QPointF(g.axisX, g.yBottom), QPointF(g.axisX, g.yTop));
}

// Draws ticks and the line but no texts; the X mark flag and font size take no part here.
void DataGroup::PaintCategoryAxis(QPainter* painter, const QRectF& r) const
{
    using namespace DataGroupRecord;
    if (!showScaleX)
        return;
    const Layout g(r);
    const int major = qMax(1, int(majorScaleX));
    const int minor = qMax(1, int(minorScaleX));
    const float pixelStep = float(0.75 * g.w / major / minor);
    painter->setPen(ChartPen(scaleColor, 2));
    // Starts at the first inner major tick. With 2 minor divisions the end, major * minor - 2, is
    // the last inner major tick: for 3 values major is 4, so i runs from 2 to 6, with long ticks
    // at 2, 4 and 6, one per value, and short ones between.
    for (int i = minor; i <= major * minor - 2 && i * pixelStep <= 0.75 * g.w + 0.5; ++i) {
        const int xt = Trunc(g.x0 + i * pixelStep);
        const qreal length = i % minor == 0 ? 3 * g.h / 80 : g.h / 40;
        painter->drawLine(xt, Trunc(g.floorY), xt, Trunc(g.floorY + length));
    }
    painter->drawLine(QPointF(g.x0, g.floorY), QPointF(g.xEnd, g.floorY));
}

// The inner corners are those of g.plot and the outer ones lie 1 % of the width or height further
// out, so four slanted strips close the frame around the plot without covering it.
void DataGroup::PaintPlotArea(QPainter* painter, const QRectF& r) const
{
    const DataGroupRecord::Layout g(r);
    const qreal w = g.w, h = g.h;
    const QPointF outerTopLeft(g.axisX + w / 100, g.yTop - 3 * h / 100);
    const QPointF innerTopLeft(g.axisX + w / 50, g.yTop - h / 50);
    const QPointF innerBottomLeft(g.axisX + w / 50, g.floorY - h / 50);
    const QPointF outerBottomLeft(g.axisX + w / 100, g.floorY - h / 100);
    const QPointF innerTopRight(g.xEnd + w / 50, g.yTop - h / 50);
    const QPointF outerTopRight(g.xEnd + 3 * w / 100, g.yTop - 3 * h / 100);
    const QPointF outerBottomRight(g.xEnd + 3 * w / 100, g.floorY - h / 100);
    const QPointF innerBottomRight(g.xEnd + w / 50, g.floorY - h / 50);
    painter->setPen(Qt::NoPen);
    // the bevel: lit from the bottom right, shaded at the top left
    painter->setBrush(QColor(160, 160, 160));
    painter->drawPolygon(QPolygonF({outerTopLeft, innerTopLeft, innerBottomLeft, outerBottomLeft}));
    painter->drawPolygon(QPolygonF({outerTopLeft, innerTopLeft, innerTopRight, outerTopRight}));
    painter->setBrush(Qt::white);
    painter->drawPolygon(QPolygonF({outerBottomRight, innerBottomRight, innerBottomLeft, outerBottomLeft}));
    painter->drawPolygon(QPolygonF({outerBottomRight, innerBottomRight, innerTopRight, outerTopRight}));
    painter->setBrush(plotColor);
    painter->drawRect(g.plot);
}

// Repeats the step and index ranges of the two axis painters so that the lines meet their ticks.
// It does not look at showScaleX or showScaleY, so the grid can stand without the scales. Major
// lines are solid, minor ones dotted.
void DataGroup::PaintGrid(QPainter* painter, const QRectF& r) const
{
    using namespace DataGroupRecord;
    const Layout g(r);
    const QPen majorPen = ChartPen(gridColor, 2);
    const QPen minorPen = ChartPen(gridColor, 1, Qt::DotLine);
    const int majorY = qMax(1, int(majorScaleY));
    const int minorY = qMax(1, int(minorScaleY));
    if (showGridY && yMax != yMin) {
        const float pixelStep = float(0.75 * g.h / majorY / minorY);
        for (int i = 0; i <= majorY * minorY && i * pixelStep <= 0.75 * g.h; ++i) {
            const int yLine = Trunc(g.yBottom - i * pixelStep);
            painter->setPen(i % minorY == 0 ? majorPen : minorPen);
            painter->drawLine(Trunc(g.plot.left()), yLine, Trunc(g.plot.right()), yLine);
        }
    }
    if (showGridX) {
        const int majorX = qMax(1, int(majorScaleX));
        const int minorX = qMax(1, int(minorScaleX));
        const float pixelStep = float(0.75 * g.w / majorX / minorX);
        for (int i = minorX; i <= majorX * minorX - 2 && i * pixelStep <= 0.75 * g.w; ++i) {
            const int xLine = Trunc(g.x0 + i * pixelStep);
            painter->setPen(i % minorX == 0 ? majorPen : minorPen);
            painter->drawLine(xLine, Trunc(g.plot.bottom()), xLine, Trunc(g.plot.top()));
        }
    }
}

// Uses the colours of the first three bars, whatever barCount and the fill flags say. Each bar
// takes a quarter of the plot and touches the next, leaving the right quarter free: a plot 405
// wide gives q 101.25 and right edges at 101, 202 and 303. For a height of 470 the bars are 282,
// 352.5 and 188 high.
void DataGroup::PaintSampleBars(QPainter* painter, const QRectF& r) const
{
    const DataGroupRecord::Layout g(r);
    // three bars of fixed heights: the frame shows the look, not the values
    const float q = float(g.plot.width() / 4);
    const float height = float(g.plot.height());
    const qreal bottom = g.plot.top() + std::floor(height);
    const qreal shares[] = {0.6, 0.75, 0.4};
    for (int i = 0; i < 3; ++i) {
        const QColor colour = barPen[size_t(i)].colour;
        const qreal right = g.plot.left() + std::floor((i + 1) * q);
        painter->setPen(DataGroupRecord::ChartPen(colour, 1));
        painter->setBrush(colour);
        painter->drawRect(QRectF(QPointF(right - q, bottom - shares[i] * height), QPointF(right, bottom)));
    }
}
