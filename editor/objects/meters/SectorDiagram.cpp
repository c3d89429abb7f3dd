#include "meters/SectorDiagram.h"

#include "common/AddrLabel.h"
#include "common/ObjectRecord.h"
#include "common/PanelRecord.h"
#include "meters/DialLabels.h"
#include "meters/DialRecord.h"
#include "RecordContext.h"
#include "Utility.h"
#include "UtilityHMI.h"

#include <QDataStream>
#include <QFontMetricsF>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>
#include <initializer_list>
#include <utility>

namespace SectorDiagramRecord {

// The arch-meter face of the panel's lamp.
constexpr qint8 FaceCode = 11;

// A radial gradient round `centre` of `radius`, with stops of greys.
QBrush Greys(const QPointF& centre, double radius, std::initializer_list<std::pair<double, int>> stops)
{
    QRadialGradient gradient(centre, radius, centre);
    for (const auto& stop : stops)
        gradient.setColorAt(stop.first, QColor(stop.second, stop.second, stop.second));
    return QBrush(gradient);
}

void Circle(QPainter* painter, const QPointF& centre, double radius)
{
    painter->drawEllipse(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius));
}

// The limit clamped into the range: raised to the low end, then lowered
// to the high end.
double Clamped(double value, double low, double high)
{
    if (value < low)
        value = low;
    if (value > high)
        value = high;
    return value;
}

} // namespace SectorDiagramRecord

SectorDiagramData::SectorDiagramData()
    : pieBgStyleColor(QColor(255, 255, 0), Qt::SolidPattern)
    , valueBgColor(QColor(0, 255, 255), Qt::SolidPattern)
    , lowerStyleColor(QColor(0, 255, 0), Qt::SolidPattern)
    , upperStyleColor(QColor(255, 0, 0), Qt::SolidPattern)
{
    readAddr.wordFlag = true;
    readAddr.regName = QStringLiteral("HW");
    readAddr.addrText = QStringLiteral("0");
    dialScale.majorScaleColor = Qt::black;
    dialScale.numMajorScale = 6;
    dialScale.minorScaleColor = Qt::black;
    dialScale.numMinorScale = 4;
    dialScale.scaleMarkFontSize = 10;
    dialScale.scaleMarkFontColor = Qt::black;
}

SectorDiagramData::LimitAngles SectorDiagramData::LimitAnglesNow() const
{
    using SectorDiagramRecord::Clamped;
    const double low = rangeMinValue.toDouble();
    const double high = rangeMaxValue.toDouble();
    const double lower = Clamped(lowerLimitValue.toDouble(), low, high);
    const double upper = Clamped(upperLimitValue.toDouble(), low, high);
    LimitAngles angles;
    if (high == low)
        return angles;
    // the limits' places on the scale, then their angles over the sweep
    const float span = dialScale.scaleMarkMaxValue - dialScale.scaleMarkMinValue;
    const double a = span * (lower - low) / (high - low);
    const double b = span * (upper - low) / (high - low);
    const int n = dialScale.Intervals();
    if (n != 0 && span / n != 0) {
        const double perInterval = double(angle) / n;
        angles.lower = float(perInterval * (a / (span / n)));
        angles.upper = float(perInterval * (b / (span / n)));
    } else {
        // a scale without intervals or numbers still spreads the sweep
        // over the range
        angles.lower = float(angle * (lower - low) / (high - low));
        angles.upper = float(angle * (upper - low) / (high - low));
    }
    return angles;
}

QFont SectorDiagramData::ValueFont(const QRectF& rect)
{
    const SectorDiagram::Geometry g(rect);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(qMax(1, int(g.hubRadius * 0.4)));
    return font;
}

SectorDiagram::Geometry::Geometry(const QRectF& r)
    : rect(r)
    , outerRadius((r.width() > r.height() ? r.height() : r.width()) * 0.5)
    , faceRadius(outerRadius * 0.8)
    , centre(r.x() + r.width() * 0.5, r.y() + r.height() * 0.5)
    , sectorRadius(outerRadius * 0.6)
    , hubRadius(sectorRadius * 0.7)
    , majorTickLength(outerRadius / 20)
    , minorTickLength(majorTickLength * 0.5)
    , tickGap(majorTickLength * 0.1)
{
}

QRectF SectorDiagram::Geometry::SectorRect() const
{
    return QRectF(centre.x() - sectorRadius, centre.y() - sectorRadius, 2 * sectorRadius, 2 * sectorRadius);
}

SectorDiagram::SectorDiagram(const QRectF& rect, QGraphicsItem* parent)
    : ObjectClass(rect, parent)
{
}

const AddressTable<SectorDiagramData>& SectorDiagram::Addresses()
{
    return DialRecord::Addresses<SectorDiagramData>();
}

const RecordLayout<SectorDiagram>& SectorDiagram::Record()
{
    using Layout = RecordLayout<SectorDiagram>;
    static const Layout layout = {
        ObjectRecord::HeadRecord<SectorDiagram>(),
        Layout::Value(&SectorDiagram::pieBgStyleColor),
        Layout::Value(&SectorDiagram::valueBgColor),
        Layout::Value(&SectorDiagram::valueTextColor),
        Layout::Value(&SectorDiagram::scaleDirection),
        Layout::Value(&SectorDiagram::dataType),
        Layout::Value(&SectorDiagram::readAddr),
        Layout::Value(&SectorDiagram::rangeMinValue),
        Layout::Value(&SectorDiagram::rangeMaxValue),
        Layout::Block(DialScale::Record(), &SectorDiagram::dialScale),
        Layout::Value(&SectorDiagram::overRangeColor),
        Layout::Value(&SectorDiagram::lowerLimitValue),
        Layout::Value(&SectorDiagram::upperLimitValue),
        Layout::Value(&SectorDiagram::lowerStyleColor),
        Layout::Value(&SectorDiagram::upperStyleColor),
        Layout::Block(ObjectConditions::DisplayRecord(), &SectorDiagram::conditions),
        Layout::Block(FaceFlashing::Record(), &SectorDiagram::flashing).Since("V107"),
        // older projects knew only the half circle over the top, in either direction
        Layout{
            Layout::As<qint16>(&SectorDiagram::startAngle),
            Layout::As<qint16>(&SectorDiagram::angle),
        }
            .Since("V109")
            .Otherwise([](SectorDiagram& d, const RecordContext&) {
                d.startAngle = d.scaleDirection ? 180 : 0;
                d.angle = 180;
            }),
        Layout::Marker(ObjectRecord::EndMarker),
    };
    return layout;
}

void SectorDiagram::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    using namespace SectorDiagramRecord;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    const Geometry g(GetLocalRect());

    // bezel and face
    painter->setPen(Qt::NoPen);
    painter->setBrush(Greys(g.centre, g.outerRadius, {{0, 130}, {0.9, 130}, {0.95, 200}, {1, 130}}));
    Circle(painter, g.centre, g.outerRadius);
    painter->setBrush(Greys(g.centre, g.faceRadius, {{0, 180}, {1, 130}}));
    Circle(painter, g.centre, g.faceRadius);

    // the sector, in sixteenths of a degree, clockwise when so directed
    const QRectF sector = g.SectorRect();
    const LimitAngles limits = LimitAnglesNow();
    const int start = int(startAngle * 16);
    int span = int(angle * 16);
    int lower = int(limits.lower * 16);
    int upper = int(limits.upper * 16);
    if (scaleDirection) {
        span = -span;
        lower = -lower;
        upper = -upper;
    }
    if (overRangeColor) {
        painter->setBrush(lowerStyleColor);
        painter->drawPie(sector, start, lower);
        painter->setBrush(upperStyleColor);
        painter->drawPie(sector, start + upper, span - upper);
        painter->setBrush(pieBgStyleColor);
        painter->drawPie(sector, start + lower, upper - lower);
    } else {
        painter->setBrush(pieBgStyleColor);
        painter->drawPie(sector, start, span);
    }

    // the sample value at half the sweep greys the second half
    painter->setPen(QPen(QColor(150, 150, 150)));
    painter->setBrush(Greys(g.centre, g.sectorRadius, {{0, 180}, {0.7, 150}, {0.85, 180}, {1, 150}}));
    painter->drawPie(sector, start + span / 2, span / 2);

    painter->setPen(Qt::NoPen);
    painter->setBrush(Greys(g.centre, g.hubRadius, {{0, 180}, {1, 150}}));
    Circle(painter, g.centre, g.hubRadius);

    if (dialScale.showScale) {
        PaintScaleTicks(painter, g);
        if (dialScale.scaleMark)
            PaintScaleLabels(painter, g);
    }
    PaintValueAndAddress(painter, g);
}

void SectorDiagram::PaintScaleTicks(QPainter* painter, const Geometry& g) const
{
    const int n = dialScale.Intervals();
    if (n == 0 || dialScale.numMinorScale == 0)
        return;
    const double step = scaleDirection ? double(angle) / n : -double(angle) / n;
    double rotation = 270.0 - startAngle;
    const double from = g.sectorRadius + g.tickGap;
    painter->save();
    painter->translate(g.centre);
    for (int i = 0; i <= n; ++i) {
        painter->save();
        painter->rotate(rotation);
        const bool major = i % dialScale.numMinorScale == 0;
        painter->setPen(major ? dialScale.majorScaleColor : dialScale.minorScaleColor);
        painter->drawLine(QPointF(0, from), QPointF(0, from + (major ? g.majorTickLength : g.minorTickLength)));
        rotation += step;
        painter->restore();
    }
    painter->restore();
}

void SectorDiagram::PaintScaleLabels(QPainter* painter, const Geometry& g) const
{
    const int m = dialScale.numMajorScale;
    if (m <= 1)
        return;
    const double start = startAngle * DialLabels::RadiansPerDegree;
    double step = angle * DialLabels::RadiansPerDegree / (m - 1);
    if (!scaleDirection)
        step = -step;
    const int count = angle < 360 ? m : m - 1;
    const double low = dialScale.MinShown();
    const double high = dialScale.MaxShown();
    const QFont font = dialScale.Font();
    const QFontMetricsF metrics(font);
    const double inner = g.sectorRadius + 1.2 * g.majorTickLength;
    const double out = g.sectorRadius + 2 * g.majorTickLength;
    painter->save();
    painter->translate(g.centre);
    painter->setPen(dialScale.scaleMarkFontColor);
    painter->setFont(font);
    for (int i = 0; i < count; ++i) {
        double theta = start - i * step;
        if (theta < 0)
            theta += 6.283;
        else if (theta > 6.283)
            theta -= 6.283;
        const QString text = dialScale.Text(low + (high - low) / (m - 1) * i);
        const QSizeF size = metrics.size(Qt::TextSingleLine, text);
        const double width = qMin(size.width(), g.rect.width() / 2 - inner);
        const double height = qMin(size.height(), g.outerRadius - inner);
        const QPointF anchor(out * std::cos(theta), -out * std::sin(theta));
        painter->drawText(QRectF(DialLabels::SectorBoxCorner(theta, anchor, width, height), QSizeF(width, height)),
                          Qt::AlignCenter, text);
    }
    painter->restore();
}

void SectorDiagram::PaintValueAndAddress(QPainter* painter, const Geometry& g) const
{
    painter->save();
    painter->setPen(valueTextColor);
    painter->setFont(ValueFont(g.rect));
    painter->drawText(g.SectorRect(), Qt::AlignCenter, QStringLiteral("0"));
    painter->restore();
    AddrLabel::Paint(painter, g.rect, readAddr, true);
}

int SectorDiagram::CompileToPanel(QDataStream& s, const RecordContext& context) const
{
    DialRecord::WriteHead(s, *this, SectorDiagramRecord::FaceCode, context);
    const LimitAngles limits = LimitAnglesNow();
    s << double(limits.lower) << double(limits.upper) << qint8(dialScale.numMajorScale) << qint8(dialScale.numMinorScale)
      << double(dialScale.MinShown()) << double(dialScale.MaxShown()) << scaleDirection << overRangeColor
      << lowerStyleColor.color() << upperStyleColor.color() << pieBgStyleColor.color() << valueBgColor.color()
      << valueTextColor << dialScale.majorScaleColor << dialScale.minorScaleColor << dialScale.scaleMarkFontColor
      << dialScale.showScale << dialScale.scaleMark << qint8(dialScale.scaleMarkFracDigits)
      << Utility::SetFontSimSun16ToSonti16(dialScale.Font())
      << Utility::SetFontSimSun16ToSonti16(ValueFont(GetLocalRect()));
    if (context.TargetAtLeast(109))
        s << qint16(startAngle) << qint16(angle);
    return 0;
}

void SectorDiagram::FontTexts(FontTextSink& sink) const
{
    if (dialScale.showScale && dialScale.scaleMark)
        sink.AddAscii(dialScale.Font(), QString());
    sink.AddAscii(ValueFont(GetLocalRect()), QString());
}
