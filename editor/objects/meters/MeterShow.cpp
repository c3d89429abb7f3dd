/*
 * Draws a round pointer meter in the editor and writes it out in two forms, the project record and
 * the panel record. Geometry derives the lengths from the object's rectangle and StyleOf supplies
 * the angles of the chosen dial, so ticks and numbers follow one shape. paint works from back to
 * front: face, pointer, hub, ticks, numbers, address label. No register is read here, so the
 * pointer keeps a fixed position. Record and CompileToPanel list their fields separately, and a
 * property added to one does not reach the other.
 */
#include "meters/MeterShow.h"

#include "common/AddrLabel.h"
#include "common/ObjectRecord.h"
#include "common/PanelRecord.h"
#include "meters/DialLabels.h"
#include "meters/DialRecord.h"
#include "ObjectTextAccess.h"
#include "ObjectTypeRegistry.h"
#include "RecordContext.h"
#include "Utility.h"
#include "UtilityHMI.h"

#include <QDataStream>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace MeterShowRecord {

// The pointer-meter face of the panel's lamp.
constexpr qint8 FaceCode = 12;

// The dial styles' ticks (painter rotation in degrees, 0 pointing down,
// clockwise) and numbers (radians, counter-clockwise from 3 o'clock, with
// the literal constants the panel uses too); the full dials draw one number
// less, as their last position is their first.
struct DialStyle
{
    // In the row 45, 270 the ticks run clockwise from the lower left to 315, the lower right. The
    // numbers of that row start at 3.925 radians, the same lower left counted the other way from 3
    // o'clock, and DrawNumbers subtracts from it to go clockwise too.
    double tickStart;
    double tickSweep;
    double numberStart;
    double numberSweep;
    bool full;
};

// The stored meterShape is the row index, so the rows must keep their order. A value outside 0 to
// 3 takes the last row: 7 still gets ticks and numbers, laid out as on the three-quarter dial.
const DialStyle& StyleOf(int meterShape)
{
    static const DialStyle styles[] = {
        {90, 180, 3.14, 3.14, false},
        {180, 360, 1.57, 6.28, true},
        {0, 360, 4.71, 6.28, true},
        {45, 270, 3.925, 4.71, false},
    };
    return styles[meterShape >= 0 && meterShape <= 3 ? meterShape : 3];
}

} // namespace MeterShowRecord

// The lengths scale with the radius, which is half the shorter side. A rectangle of 157 by 140
// gives radius 70, dial 42, major ticks 3.5, minor ticks 1.75 and gap 0.35. Members are
// initialised in declaration order, so radius must stay ahead of the lengths computed from it.
struct MeterShow::Geometry
{
    explicit Geometry(const QRectF& r)
        : rect(r)
        , radius(r.width() > r.height() ? r.height() / 2 : r.width() / 2)
        , centre(r.x() + r.width() / 2, r.y() + r.height() / 2)
        , dial(0.6 * radius)
        , majorLength(radius / 20)
        , minorLength(radius / 20 * 0.5)
        , gap(radius / 20 * 0.1)
        , pointerHalfWidth(radius * 0.125 / 3)
        , hub(radius / 15)
    {
    }
    QRectF DialRect() const { return QRectF(centre.x() - dial, centre.y() - dial, 2 * dial, 2 * dial); }

    QRectF rect;
    double radius;
    QPointF centre;
    double dial;
    double majorLength;
    double minorLength;
    double gap;
    double pointerHalfWidth;
    double hub;
};

MeterShowData::MeterShowData()
    : pointerColor(QColor(255, 0, 0), Qt::SolidPattern)
    , reservedBrush(Qt::black, Qt::SolidPattern)
{
    readAddr.wordFlag = true;
    readAddr.regName = QStringLiteral("HW");
    readAddr.addrText = QStringLiteral("0");
    dialScale.majorScaleColor = Qt::red;
    dialScale.numMajorScale = 7;
    dialScale.minorScaleColor = Qt::red;
    dialScale.numMinorScale = 2;
    dialScale.scaleMarkFontSize = 12;
    dialScale.scaleMarkFontColor = Qt::red;
}

MeterShow::MeterShow(const QRectF& rect, QGraphicsItem* parent)
    : ObjectClass(rect, parent)
{
    m_Brush = QBrush(QColor(42, 176, 237), Qt::SolidPattern);
}

const AddressTable<MeterShowData>& MeterShow::Addresses()
{
    return DialRecord::Addresses<MeterShowData>();
}

// The entries stand in stored order, so moving or inserting one changes the format. reservedBrush
// fills its place in that order, while reservedFont is not part of this record.
const RecordLayout<MeterShow>& MeterShow::Record()
{
    using Layout = RecordLayout<MeterShow>;
    static const Layout layout = {
        ObjectRecord::HeadRecord<MeterShow>(),
        Layout::Value(&MeterShow::meterShape).Since("V102T05"),
        Layout::Value(&MeterShow::pointerColor),
        Layout::Value(&MeterShow::m_Brush),
        Layout::Value(&MeterShow::reservedBrush),
        Layout::Value(&MeterShow::valueTextColor),
        Layout::Value(&MeterShow::bgTransparent),
        Layout::Value(&MeterShow::pointerDirection),
        Layout::Value(&MeterShow::dataType),
        Layout::Value(&MeterShow::readAddr),
        Layout::Value(&MeterShow::rangeMinValue),
        Layout::Value(&MeterShow::rangeMaxValue),
        Layout::Block(DialScale::Record(), &MeterShow::dialScale),
        Layout::Block(ObjectConditions::DisplayRecord(), &MeterShow::conditions),
        Layout::Block(FaceFlashing::Record(), &MeterShow::flashing).Since("V107"),
        Layout::Marker(ObjectRecord::EndMarker),
    };
    return layout;
}

QRectF MeterShow::boundingRect() const
{
    return GetLocalRect();
}

// The whole rectangle counts as the item's shape, including the corners outside the round dial.
QPainterPath MeterShow::shape() const
{
    QPainterPath path;
    path.addRect(GetLocalRect());
    return path;
}

void MeterShow::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    const Geometry g(GetLocalRect());
    const QRectF dial = g.DialRect();

    // the dial face
    painter->setPen(QPen(Qt::black, 1));
    painter->setBrush(bgTransparent ? QBrush(Qt::NoBrush) : m_Brush);
    switch (meterShape) {
    case 0:
        painter->drawPie(dial, 0, 180 * 16);
        break;
    case 1:
    case 2:
        // The full dials are filled without a pen and outlined afterwards by an ellipse, because a
        // pie drawn with a pen would also show a line from the centre to the edge.
        painter->setPen(Qt::NoPen);
        painter->drawPie(dial, 0, 360 * 16);
        painter->setPen(QPen(Qt::black, 1));
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(dial);
        break;
    case 3:
        // drawPie counts sixteenths of a degree counter-clockwise from 3 o'clock: from -45 a sweep
        // of 270 ends at 225, which leaves the bottom quarter open.
        painter->drawPie(dial, -45 * 16, 270 * 16);
        break;
    default:
        break;
    }

    // the pointer at rest and the hub over its root
    painter->save();
    painter->translate(g.centre);
    QPolygonF pointer;
    // The tip lies on the dial's edge, downwards for style 2, whose scale starts at the bottom,
    // and upwards for the others. Above 3 the three points coincide and no pointer is visible.
    if (meterShape <= 3) {
        const double tip = meterShape == 2 ? g.dial : -g.dial;
        pointer << QPointF(0, tip) << QPointF(-g.pointerHalfWidth, 0) << QPointF(g.pointerHalfWidth, 0);
    } else {
        pointer << QPointF() << QPointF() << QPointF();
    }
    painter->setPen(Qt::NoPen);
    painter->setBrush(pointerColor);
    painter->drawPolygon(pointer, Qt::OddEvenFill);
    painter->setBrush(valueTextColor);
    painter->drawEllipse(QPointF(), g.hub, g.hub);
    painter->restore();

    // The two returns nest the flags: numbers need the ticks switched on as well, and the address
    // label is painted only when both are set.
    if (!dialScale.showScale)
        return;
    DrawTicks(painter, g);
    if (!dialScale.scaleMark)
        return;
    DrawNumbers(painter, g);
    AddrLabel::Paint(painter, g.rect, readAddr, false);
}

// Draws the same downward line for each tick and turns the painter about the dial's centre to
// place it. The inner save and restore keep the rotations from adding up. n intervals give n + 1
// ticks, and on a full dial the last falls on the first.
void MeterShow::DrawTicks(QPainter* painter, const Geometry& g) const
{
    const int n = dialScale.Intervals();
    // Both values are divisors below, so a zero in either draws no ticks.
    if (n == 0 || dialScale.numMinorScale == 0)
        return;
    const MeterShowRecord::DialStyle& style = MeterShowRecord::StyleOf(meterShape);
    const double step = style.tickSweep / n;
    const double from = g.dial + g.gap;
    painter->save();
    painter->translate(g.centre);
    for (int i = 0; i <= n; ++i) {
        painter->save();
        painter->rotate(style.tickStart + i * step);
        // With numMinorScale 2 the even ticks are major. Twelve intervals over 270 degrees would
        // then put a tick every 22.5 degrees and a major one every 45.
        const bool major = i % dialScale.numMinorScale == 0;
        painter->setPen(QPen(major ? dialScale.majorScaleColor : dialScale.minorScaleColor, 1));
        painter->drawLine(QPointF(0, from), QPointF(0, from + (major ? g.majorLength : g.minorLength)));
        painter->restore();
    }
    painter->restore();
}

void MeterShow::DrawNumbers(QPainter* painter, const Geometry& g) const
{
    const int m = dialScale.numMajorScale;
    // The divisions by m - 1 need at least two numbers.
    if (m < 2)
        return;
    const MeterShowRecord::DialStyle& style = MeterShowRecord::StyleOf(meterShape);
    const QFont font = dialScale.Font();
    const QFontMetricsF metrics(font);
    const double low = dialScale.MinShown();
    const double high = dialScale.MaxShown();
    const double step = style.numberSweep / (m - 1);
    // Seven numbers on a full dial are drawn as six, 6.28 / 6 radians apart, since the seventh
    // would cover the first.
    const int count = style.full ? m - 1 : m;
    const double inner = g.dial + 1.2 * g.majorLength;
    const double out = g.dial + 2 * g.majorLength;
    painter->save();
    painter->translate(g.centre);
    painter->setPen(dialScale.scaleMarkFontColor);
    painter->setFont(font);
    for (int i = 0; i < count; ++i) {
        double theta = style.numberStart - i * step;
        // Positions clockwise past 3 o'clock come out negative; one turn brings them back, so
        // -0.785 becomes 5.495.
        if (theta < 0)
            theta += 6.28;
        double value = pointerDirection ? low + i * (high - low) / (m - 1) : high - i * (high - low) / (m - 1);
        // On a full dial the first position is both ends of the scale, and it shows the low one.
        // Falling from 60 to 0 with seven numbers, the values run 0, 50, 40, 30, 20, 10 clockwise.
        if (!pointerDirection && style.full && i == 0)
            value = low;
        const QString text = dialScale.Text(value);
        const QSizeF size = metrics.size(Qt::TextSingleLine, text);
        // The box may not be larger than the room outside the inner radius: in a square with
        // radius 100 both limits are 100 - 66 = 34.
        const double width = qMin(size.width(), g.rect.width() / 2 - inner);
        const double height = qMin(size.height(), g.radius - inner);
        // The sine is negated because the painter's y grows downwards while theta grows
        // counter-clockwise.
        const QPointF anchor(out * std::cos(theta), -out * std::sin(theta));
        painter->drawText(QRectF(DialLabels::MeterBoxCorner(theta, anchor, width, height), QSizeF(width, height)),
                          text, QTextOption());
    }
    painter->restore();
}

// The order and width of the values form the panel's format. The casts hold the counts and the
// shape to one byte each, and the limits go out as doubles. Of the two brushes only the colours
// are written.
int MeterShow::CompileToPanel(QDataStream& s, const RecordContext& context) const
{
    DialRecord::WriteHead(s, *this, MeterShowRecord::FaceCode, context);
    s << qint8(dialScale.numMajorScale) << qint8(dialScale.numMinorScale) << double(dialScale.MinShown())
      << double(dialScale.MaxShown()) << pointerDirection << bgTransparent << m_Brush.color() << valueTextColor
      << qint8(meterShape) << dialScale.majorScaleColor << dialScale.minorScaleColor << dialScale.scaleMarkFontColor
      << Utility::SetFontSimSun16ToSonti16(dialScale.Font()) << Utility::SetFontSimSun16ToSonti16(reservedFont)
      << dialScale.showScale << dialScale.scaleMark << pointerColor.color() << qint8(dialScale.scaleMarkFracDigits);
    return 0;
}

// The registry entry receives a pointer to this table, so the table is static and outlives the
// call. The callbacks cast without a check and rely on being given MeterShow items.
void MeterShow::AddOwnOperations(ObjectType& operations)
{
    static const ObjectTextAccess access = [] {
        ObjectTextAccess text;
        text.layout = ObjectTextAccess::Layout::TextSize;
        text.controls = [](const QGraphicsItem*) { return int(ObjectTextAccess::Size); };
        text.textSize = [](const QGraphicsItem* item) {
            return int(static_cast<const MeterShow*>(item)->dialScale.scaleMarkFontSize);
        };
        // the size is kept in a byte, as the record stores it
        text.setTextSize = [](QGraphicsItem* item, int size) {
            static_cast<MeterShow*>(item)->dialScale.scaleMarkFontSize = quint8(size);
        };
        return text;
    }();
    operations.textAccess = &access;
}

// Reports the font under the same two flags that let paint draw the numbers.
void MeterShow::FontTexts(FontTextSink& sink) const
{
    if (dialScale.showScale && dialScale.scaleMark)
        sink.AddAscii(dialScale.Font(), QString());
}
