#include "LampFnc_ArchMeter.h"

#include "ArchCover.h"
#include "DataAccess.h"
#include "DialFace.h"
#include "KeptFonts.h"
#include "LaidOutText.h"
#include "LampFncFactory.h"
#include "PanelLog.h"
#include "StreamRead.h"
#include "Utility.h"

#include <QPainter>
#include <QRadialGradient>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <utility>

// Face code 11.
[[maybe_unused]] static const bool s_LampFnc_ArchMeterRegistered =
    LampFncFactory::Register(11, &LampFncFactory::MakeNumber<LampFnc_ArchMeter>);

namespace ArchMeterFace {

// A radial gradient round `centre` of `radius` with stops of greys.
QBrush Greys(const QPointF& centre, double radius, std::initializer_list<std::pair<double, int>> stops)
{
    QRadialGradient gradient(centre, radius);
    for (const auto& stop : stops)
        gradient.setColorAt(stop.first, QColor(stop.second, stop.second, stop.second));
    return QBrush(gradient);
}

void Disc(QPainter* painter, const QPointF& centre, double radius, const QBrush& brush)
{
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush);
    painter->drawEllipse(centre, radius, radius);
}

// Sixteenths of a degree, cut towards zero.
int Sixteenths(double degrees)
{
    return int(degrees * 16);
}

// The cover's length of a meter whose scale has no cover.
constexpr int NoCover = std::numeric_limits<int>::min();

} // namespace ArchMeterFace

template<typename T>
LampFnc_ArchMeter<T>::LampFnc_ArchMeter(QDataStream& stream)
{
    m_Blink.Read(stream, &m_Registers);
    m_Registers.Read(stream, m_Value);
    // known from the start when it came already (or is the panel's own)
    m_Answer.Came<T>(m_Value);
    m_Digits = BcdDigits<T>(m_Value.attribute);
    m_Minimum = m_Digits.Plain(DialFace::ReadLimit<T>(stream));
    m_Maximum = m_Digits.Plain(DialFace::ReadLimit<T>(stream));
    double lowEnd = 0, highStart = 0, scaleStart = 0, scaleEnd = 0;
    qint8 major = 0, minor = 0, decimals = 0;
    qint16 start = 0, span = 0;
    stream >> lowEnd >> highStart >> major >> minor >> scaleStart >> scaleEnd >> m_Clockwise >> m_Bands
        >> StreamRead::Checked(m_LowColour) >> StreamRead::Checked(m_HighColour)
        >> StreamRead::Checked(m_NormalColour) >> StreamRead::Checked(m_SpareColour)
        >> StreamRead::Checked(m_ValueColour) >> StreamRead::Checked(m_MajorColour)
        >> StreamRead::Checked(m_MinorColour) >> StreamRead::Checked(m_NumberColour) >> m_ShowTicks
        >> m_ShowNumbers >> decimals >> KeptFonts::Font(m_NumberFont) >> KeptFonts::Font(m_ValueFont) >> start >> span;
    m_LowEnd = float(lowEnd);
    m_HighStart = float(highStart);
    m_ScaleStart = float(scaleStart);
    m_ScaleEnd = float(scaleEnd);
    m_MajorTicks = quint8(major);
    m_MinorDivisions = quint8(minor);
    m_Decimals = quint8(decimals);
    m_StartAngle = quint16(start);
    m_Span = quint16(span);
    m_NumberFont = Utility::SetFontSimSun16ToSonti16(m_NumberFont);
    m_ValueFont = Utility::SetFontSimSun16ToSonti16(m_ValueFont);
    // no editor writes a scale without ticks: such a record shows nothing
    m_Valid = m_MajorTicks != 0 && m_MinorDivisions != 0;
    if (!m_Valid && stream.status() == QDataStream::Ok)
        WarnOnce(lcScreens(), QStringLiteral("an arch meter record has %1 major ticks of %2 divisions: it is not shown")
                                  .arg(m_MajorTicks)
                                  .arg(m_MinorDivisions));
}

template<typename T>
bool LampFnc_ArchMeter<T>::Refresh()
{
    if (!m_Valid)
        return false;
    // read first, so that the screen follows the value's words before its
    // first delivery too
    const T value = m_Digits.Plain(DataRead<T>(m_Value.address, m_Value.sendCode, m_Value.attribute));
    bool changed = m_Blink.Refresh();
    const bool known = m_Answer.Known();
    if (!m_Answer.Came<T>(m_Value))
        return changed;
    // the first delivery uncovers the arch and writes the value, whatever
    // place it moves to
    if (!known)
        m_DrawnKnown = false;
    m_Shown = value;
    // the cover and the number are drawn from the place alone, which stays
    // where it was while the range is empty; they show it in whole
    // sixteenths of a degree and in the number's decimals, so a place that
    // moves within both draws the same pixels
    if (!known && m_Maximum == m_Minimum)
        changed = true;
    if (m_Maximum != m_Minimum
        && (DialFace::MovePlace(DialFace::ScalePosition(double(m_Shown), double(m_Minimum), double(m_Maximum),
                                                       m_ScaleStart, m_ScaleEnd),
                               m_Position)
            || !known)) {
        const int cover = CoverSixteenths();
        if (!m_DrawnKnown || cover != m_DrawnCover
            || !DialFace::SameNumberText(NumberAt(m_DrawnPlace), NumberAt(m_Position), m_Decimals)) {
            m_DrawnKnown = true;
            m_DrawnCover = cover;
            m_DrawnPlace = m_Position;
            changed = true;
        }
    }
    return changed;
}

template<typename T>
int LampFnc_ArchMeter<T>::CoverSixteenths() const
{
    using namespace ArchMeterFace;
    const double angle = ValueAngle();
    return angle >= 0 ? Sixteenths(m_Span - angle) : NoCover;
}

template<typename T>
double LampFnc_ArchMeter<T>::NumberAt(double place) const
{
    return m_ScaleStart + place;
}

template<typename T>
const QString& LampFnc_ArchMeter<T>::ValueText() const
{
    // written once for each place painted, for the paint and its picture's
    // name alike
    if (!m_TextKnown || !(m_TextPlace == m_Position || (std::isnan(m_TextPlace) && std::isnan(m_Position)))) {
        m_TextKnown = true;
        m_TextPlace = m_Position;
        m_Text = QString::number(NumberAt(m_Position), 'f', m_Decimals);
    }
    // no number a device sent
    if (!m_Answer.Known()) {
        static const QString none;
        return none;
    }
    return m_Text;
}

template<typename T>
double LampFnc_ArchMeter<T>::ValueAngle() const
{
    const int n = quint8(m_MinorDivisions * (m_MajorTicks - 1));
    if (n == 0 || m_ScaleEnd == m_ScaleStart)
        return -1;
    if (!m_Answer.Known())
        return 0;
    return m_Position * m_Span / (double(m_ScaleEnd) - double(m_ScaleStart));
}

template<typename T>
void LampFnc_ArchMeter<T>::Draw(QPainter* painter, QRectF rect)
{
    m_Name.Painted();
    using namespace ArchMeterFace;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    if (!m_Valid || !m_Blink.visible)
        return;
    // the face and the bands lie under the value's cover, the hub, the ticks
    // and the numbers over it: both stay while the rectangle does
    m_Under.Draw(painter, rect, [this](QPainter* layer, const QRectF& box) { DrawUnder(layer, box); });
    const DialFace::Geometry g(rect);
    const double r = g.radius;
    const QPointF c = g.centre;
    const QRectF ring = g.RingSquare();
    const int cover = CoverSixteenths();
    if (cover != NoCover) {
        // grey over the arch from the value to its end
        painter->setPen(QPen(QColor(150, 150, 150)));
        painter->setBrush(ArchCover::Brush(painter, c, 0.6 * r, ring));
        if (m_Clockwise)
            painter->drawPie(ring, Sixteenths(double(m_StartAngle) - m_Span), cover);
        else
            painter->drawPie(ring, Sixteenths(double(m_StartAngle) + m_Span), -cover);
    }
    m_Over.Draw(painter, rect, [this](QPainter* layer, const QRectF& box) { DrawOver(layer, box); });

    painter->setPen(m_ValueColour);
    painter->setFont(m_ValueFont);
    // the value recurs from dial to dial and from repaint to repaint
    LaidOutText::Draw(painter, ring, Qt::AlignCenter, ValueText());
}

template<typename T>
void LampFnc_ArchMeter<T>::DrawUnder(QPainter* painter, const QRectF& rect) const
{
    using namespace ArchMeterFace;
    const DialFace::Geometry g(rect);
    const double r = g.radius;
    const QPointF c = g.centre;
    Disc(painter, c, r, Greys(c, r, {{0, 130}, {0.9, 130}, {0.95, 200}, {1, 130}}));
    Disc(painter, c, 0.8 * r, Greys(c, 0.8 * r, {{0, 180}, {1, 130}}));

    // the bands, clockwise when so directed
    const QRectF ring = g.RingSquare();
    const int s = Sixteenths(m_StartAngle);
    int p = Sixteenths(m_Span), a1 = Sixteenths(m_LowEnd), a2 = Sixteenths(m_HighStart);
    if (m_Clockwise) {
        p = -p;
        a1 = -a1;
        a2 = -a2;
    }
    painter->setPen(Qt::NoPen);
    if (m_Bands) {
        painter->setBrush(m_LowColour);
        painter->drawPie(ring, s, a1);
        painter->setBrush(m_HighColour);
        painter->drawPie(ring, s + a2, p - a2);
        painter->setBrush(m_NormalColour);
        painter->drawPie(ring, s + a1, a2 - a1);
    } else {
        painter->setBrush(m_NormalColour);
        painter->drawPie(ring, s, p);
    }
}

template<typename T>
void LampFnc_ArchMeter<T>::DrawOver(QPainter* painter, const QRectF& rect) const
{
    using namespace ArchMeterFace;
    const DialFace::Geometry g(rect);
    const double r = g.radius;
    const QPointF c = g.centre;
    Disc(painter, c, 0.42 * r, Greys(c, 0.42 * r, {{0, 180}, {1, 150}}));
    const int n = quint8(m_MinorDivisions * (m_MajorTicks - 1));
    if (m_ShowTicks && n != 0)
        DrawTicks(painter, c, r, g.unit, n);
    if (m_ShowTicks && m_ShowNumbers && m_MajorTicks >= 2)
        DrawNumbers(painter, rect);
}

template<typename T>
void LampFnc_ArchMeter<T>::DrawTicks(QPainter* painter, const QPointF& centre, double radius, double unit,
                                     int n) const
{
    for (int i = 0; i <= n; ++i) {
        const double step = double(i) * m_Span / n;
        const double theta = m_Clockwise ? m_StartAngle - step : m_StartAngle + step;
        const bool major = i % m_MinorDivisions == 0;
        painter->setPen(major ? m_MajorColour : m_MinorColour);
        DialFace::RadialLine(painter, centre, theta, 0.6 * radius + 0.1 * unit, major ? unit : 0.5 * unit);
    }
}

template<typename T>
void LampFnc_ArchMeter<T>::DrawNumbers(QPainter* painter, const QRectF& rect) const
{
    const DialFace::Geometry g(rect);
    double step = m_Span * DialFace::RadiansPerDegree / (m_MajorTicks - 1);
    if (!m_Clockwise)
        step = -step;
    const int count = m_Span >= 360 ? m_MajorTicks - 1 : m_MajorTicks;
    const float interval = (m_ScaleEnd - m_ScaleStart) / float(m_MajorTicks - 1);
    const auto place = [&](QVector<ScaleNumbers::Number>& numbers) {
        for (int i = 0; i < count; ++i) {
            double theta = m_StartAngle * DialFace::RadiansPerDegree - i * step;
            if (theta < 0)
                theta += 6.283;
            else if (theta > 6.283)
                theta -= 6.283;
            const QString text = QString::number(m_ScaleStart + i * interval, 'f', m_Decimals);
            const QSizeF box = g.NumberBox(m_NumberFont, text);
            numbers.append({QRectF(DialFace::ArchBoxCorner(theta, g.Anchor(theta), box), box), text});
        }
    };
    painter->setPen(m_NumberColour);
    painter->setFont(m_NumberFont);
    for (const ScaleNumbers::Number& number : m_Numbers.For(rect, place))
        painter->drawText(number.box, number.text, QTextOption());
}

template<typename T>
void LampFnc_ArchMeter<T>::ShareFixedLayers(const QByteArray& record, qint64 start)
{
    const QByteArray name = m_Registers.Masked(record, start);
    m_Under.Share(name + char(1));
    m_Over.Share(name + char(2));
    m_Name.SetRecord(name);
}

template<typename T>
bool LampFnc_ArchMeter<T>::NamePicture(QByteArray& name, bool& opaque) const
{
    // its record draws the dial and its layers; the value moves only what
    // the name ends with
    const bool shown = m_Valid && m_Blink.visible;
    if (!m_Name.Name(name, opaque, 'a', shown))
        return false;
    if (!shown)
        return true;
    FirstPaintName::Append(name, CoverSixteenths());
    const QString& text = ValueText();
    name.append(reinterpret_cast<const char*>(text.constData()), text.size() * int(sizeof(QChar)));
    return true;
}

template class LampFnc_ArchMeter<unsigned short>;
template class LampFnc_ArchMeter<short>;
template class LampFnc_ArchMeter<unsigned int>;
template class LampFnc_ArchMeter<int>;
template class LampFnc_ArchMeter<float>;
