/*
 * Shows one register as a needle on a round, half-round or three-quarter dial with ticks and
 * numbers. The constructor reads the record in its stream order and decides whether the face can
 * be shown at all. Refresh turns the register's value into a fraction of the sweep and reports
 * whether a repaint is needed, and NeedleRotation turns that fraction into degrees for both Draw
 * and NamePicture. Draw stacks a dial layer, the needle and a layer of hub, ticks and numbers, so
 * only the needle follows the value.
 */
#include "LampFnc_PointerMeter.h"

#include "DataAccess.h"
#include "DialFace.h"
#include "KeptFonts.h"
#include "LampFncFactory.h"
#include "PanelLog.h"
#include "StreamRead.h"
#include "Utility.h"

#include <QPainter>
#include <QPolygonF>

// Face code 12.
[[maybe_unused]] static const bool s_LampFnc_PointerMeterRegistered =
    LampFncFactory::Register(12, &LampFncFactory::MakeNumber<LampFnc_PointerMeter>);

namespace PointerMeterFace {

// Each dial type's ticks (the first rotation and the sweep, degrees as
// QPainter::rotate takes them) and numbers (start and sweep in radians,
// counter-clockwise from 3 o'clock, with the panel's own constants); the
// full dials draw one number less, as their last place is their first.
struct DialType
{
    double tickStart;
    double sweep;
    double numberStart;
    double numberSweep;
    bool full;
};

const DialType& TypeOf(int dialType)
{
    // Ticks are drawn along the downward axis before rotation, so 90 starts at 9 o'clock, 180 at
    // 12, 0 at 6 and 45 at the lower left. Each numberStart names the same spot in radians, so
    // both columns must be changed together.
    static const DialType types[] = {
        {90, 180, 3.14, 3.14, false},
        {180, 360, 1.57, 6.28, true},
        {0, 360, 4.71, 6.28, true},
        {45, 270, 3.925, 4.71, false},
    };
    // Any type outside 0 to 3 takes the last row, which keeps the index inside the table.
    return types[dialType >= 0 && dialType <= 3 ? dialType : 3];
}

} // namespace PointerMeterFace

template<typename T>
LampFnc_PointerMeter<T>::LampFnc_PointerMeter(QDataStream& stream)
{
    m_Blink.Read(stream, &m_Registers);
    m_Registers.Read(stream, m_Value);
    // known from the start when it came already (or is the panel's own)
    m_Answer.Came<T>(m_Value);
    // The digits depend on the attribute just read, and must be known before the limits below are
    // converted. Value and limits all pass through Plain, so Refresh compares like with like.
    m_Digits = BcdDigits<T>(m_Value.attribute);
    m_Minimum = m_Digits.Plain(DialFace::ReadLimit<T>(stream));
    m_Maximum = m_Digits.Plain(DialFace::ReadLimit<T>(stream));
    qint8 major = 0, minor = 0, dialType = 0, decimals = 0;
    double scaleStart = 0, scaleEnd = 0;
    stream >> major >> minor >> scaleStart >> scaleEnd >> m_Clockwise >> m_NoFill >> StreamRead::Checked(m_DialColour)
        >> StreamRead::Checked(m_HubColour) >> dialType >> StreamRead::Checked(m_MajorColour)
        >> StreamRead::Checked(m_MinorColour) >> StreamRead::Checked(m_NumberColour) >> KeptFonts::Font(m_NumberFont) >> KeptFonts::Font(m_SpareFont)
        >> m_ShowTicks >> m_ShowNumbers >> StreamRead::Checked(m_NeedleColour) >> decimals;
    // The counts arrive as signed bytes and are taken as unsigned: 200 is read as -56 and becomes
    // 200 again here.
    m_MajorTicks = quint8(major);
    m_MinorDivisions = quint8(minor);
    m_ScaleStart = float(scaleStart);
    m_ScaleEnd = float(scaleEnd);
    m_DialType = quint8(dialType);
    m_Decimals = quint8(decimals);
    m_NumberFont = Utility::SetFontSimSun16ToSonti16(m_NumberFont);
    m_SpareFont = Utility::SetFontSimSun16ToSonti16(m_SpareFont);
    // the needle turns by the scale's intervals: without any it has no place
    const int n = quint8(m_MinorDivisions * (m_MajorTicks - 1));
    // Eleven major ticks of 5 divisions give 50 intervals, while a single major tick gives none.
    // Zero major ticks need their own test, because 5 * -1 in eight bits is 251, not 0. Later
    // divisions by n rely on this flag.
    m_Valid = m_MajorTicks != 0 && m_MinorDivisions != 0 && n != 0;
    if (!m_Valid && stream.status() == QDataStream::Ok)
        WarnOnce(lcScreens(),
                 QStringLiteral("a pointer meter record has %1 major ticks of %2 divisions: it is not shown")
                     .arg(m_MajorTicks)
                     .arg(m_MinorDivisions));
}

template<typename T>
bool LampFnc_PointerMeter<T>::Refresh()
{
    if (!m_Valid)
        return false;
    // read first, so that the screen follows the value's words before its
    // first delivery too
    const T value = m_Digits.Plain(DataRead<T>(m_Value.address, m_Value.sendCode, m_Value.attribute));
    // The blink is refreshed before the early return below, so the face still blinks while its
    // value is awaited.
    bool changed = m_Blink.Refresh();
    // Known has to be asked before Came, or the first delivery could not be told from later ones.
    const bool known = m_Answer.Known();
    if (!m_Answer.Came<T>(m_Value))
        return changed;
    // the first delivery draws the needle, wherever it points
    changed |= !known;
    m_Shown = value;
    // the needle is drawn from its share of the scale alone
    if (m_Maximum != m_Minimum) {
        // With equal limits this block is skipped, which avoids a division by zero and leaves the
        // needle's fraction as it was.
        const double span = double(m_ScaleEnd) - double(m_ScaleStart);
        const double position =
            DialFace::ScalePosition(double(m_Shown), double(m_Minimum), double(m_Maximum), m_ScaleStart, m_ScaleEnd);
        // The fraction counts scale intervals and converts them to degrees. On a scale from 0 to
        // 100 with 50 intervals and a sweep of 270, position 25 is 12.5 intervals of 5.4 degrees,
        // thus 67.5 degrees or 0.25.
        const int n = quint8(m_MinorDivisions * (m_MajorTicks - 1));
        const double sweep = PointerMeterFace::TypeOf(m_DialType).sweep;
        // a scale whose numbers are equal still spreads the range over the dial
        const double fraction = span != 0 ? (position / (span / n)) * (sweep / n) / sweep
                                          : (qMin(qMax(double(m_Shown), double(m_Minimum)), double(m_Maximum))
                                             - double(m_Minimum))
                                                / (double(m_Maximum) - double(m_Minimum));
        // The call stands on the right of |=, so it runs even when a blink has already set
        // changed; a short-circuiting || would skip it.
        changed |= DialFace::MovePlace(fraction, m_Fraction);
    }
    return changed;
}

template<typename T>
double LampFnc_PointerMeter<T>::NeedleRotation() const
{
    // The angles fit the needle polygon in Draw, which points down when clockwise and right
    // otherwise. On dial type 3 at q = 0.5 they are 180 and -90, and both point straight up.
    const double q = m_Fraction;
    switch (m_DialType) {
    case 0:
        return m_Clockwise ? 90 + 180 * q : -180 * q;
    case 1:
        return m_Clockwise ? 180 + 360 * q : -90 - 360 * q;
    case 2:
        return m_Clockwise ? 360 * q : 90 - 360 * q;
    case 3:
        return m_Clockwise ? 45 + 270 * q : 45 - 270 * q;
    default:
        return 0;
    }
}

template<typename T>
void LampFnc_PointerMeter<T>::Draw(QPainter* painter, QRectF rect)
{
    m_Name.Painted();
    if (!m_Valid || !m_Blink.visible)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    // the dial lies under the needle, the hub, the ticks and the numbers over
    // it: both stay while the rectangle does
    m_Under.Draw(painter, rect, [this](QPainter* layer, const QRectF& box) { DrawDial(layer, box); });
    if (!m_Answer.Known()) {
        // no needle points at a value no device sent
        m_Over.Draw(painter, rect, [this](QPainter* layer, const QRectF& box) { DrawHubAndScale(layer, box); });
        return;
    }
    const DialFace::Geometry g(rect);
    const double r = g.radius;
    painter->save();
    painter->translate(g.centre);
    painter->rotate(NeedleRotation());
    // The tip at 0.6 of the radius stops just short of the ticks, and the hub drawn later covers
    // the base, since r / 15 exceeds r / 21.
    QPolygonF needle;
    if (m_Clockwise)
        needle << QPointF(0, 0.6 * r) << QPointF(-r / 21, 0) << QPointF(r / 21, 0);
    else
        needle << QPointF(0.6 * r, 0) << QPointF(0, -r / 21) << QPointF(0, r / 21);
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_NeedleColour);
    painter->drawPolygon(needle);
    // The translation and rotation must be undone here, because the upper layer is placed by rect
    // in the painter's former coordinates.
    painter->restore();
    m_Over.Draw(painter, rect, [this](QPainter* layer, const QRectF& box) { DrawHubAndScale(layer, box); });
}

template<typename T>
void LampFnc_PointerMeter<T>::DrawDial(QPainter* painter, const QRectF& rect) const
{
    const QRectF dial = DialFace::Geometry(rect).RingSquare();
    painter->setPen(QPen(Qt::black));
    painter->setBrush(m_NoFill ? QBrush(Qt::NoBrush) : QBrush(m_DialColour));
    switch (m_DialType) {
    case 0:
        painter->drawPie(dial, 0, 180 * 16);
        break;
    case 1:
    case 2:
        painter->setPen(Qt::NoPen);
        painter->drawEllipse(dial);
        painter->setPen(QPen(Qt::black));
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(dial);
        break;
    case 3:
        // drawPie counts sixteenths of a degree counter-clockwise from 3 o'clock, so this runs
        // from the lower right over the top to the lower left.
        painter->drawPie(dial, -45 * 16, 270 * 16);
        break;
    default:
        break;
    }
}

template<typename T>
void LampFnc_PointerMeter<T>::DrawHubAndScale(QPainter* painter, const QRectF& rect) const
{
    const DialFace::Geometry g(rect);
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_HubColour);
    painter->drawEllipse(g.centre, g.radius / 15, g.radius / 15);
    if (m_ShowTicks)
        DrawTicks(painter, rect);
    // Numbers appear only along with ticks, and DrawNumbers divides by m_MajorTicks - 1, hence at
    // least two.
    if (m_ShowTicks && m_ShowNumbers && m_MajorTicks >= 2)
        DrawNumbers(painter, rect);
}

template<typename T>
void LampFnc_PointerMeter<T>::DrawTicks(QPainter* painter, const QRectF& rect) const
{
    const DialFace::Geometry g(rect);
    const PointerMeterFace::DialType& type = PointerMeterFace::TypeOf(m_DialType);
    const int n = quint8(m_MinorDivisions * (m_MajorTicks - 1));
    const double step = type.sweep / n;
    const double from = 0.6 * g.radius + 0.1 * g.unit;
    painter->save();
    painter->translate(g.centre);
    // Both ends are included, giving n + 1 ticks; on a full dial the last falls on the first.
    for (int i = 0; i <= n; ++i) {
        painter->save();
        painter->rotate(type.tickStart + i * step);
        const bool major = i % m_MinorDivisions == 0;
        painter->setPen(major ? m_MajorColour : m_MinorColour);
        painter->drawLine(QPointF(0, from), QPointF(0, from + (major ? g.unit : 0.5 * g.unit)));
        painter->restore();
    }
    painter->restore();
}

template<typename T>
void LampFnc_PointerMeter<T>::DrawNumbers(QPainter* painter, const QRectF& rect) const
{
    const DialFace::Geometry g(rect);
    const PointerMeterFace::DialType& type = PointerMeterFace::TypeOf(m_DialType);
    const int count = type.full ? m_MajorTicks - 1 : m_MajorTicks;
    const float interval = (m_ScaleEnd - m_ScaleStart) / float(m_MajorTicks - 1);
    const auto place = [&](QVector<ScaleNumbers::Number>& numbers) {
        for (int i = 0; i < count; ++i) {
            double theta = type.numberStart - i * type.numberSweep / (m_MajorTicks - 1);
            if (theta < 0)
                theta += 6.28;
            double value = m_Clockwise ? m_ScaleStart + i * interval : m_ScaleEnd - i * interval;
            // Places run clockwise, so a counter-clockwise scale counts down from its end. On a
            // full dial the first place is both ends and shows the start: 0 to 100 with 5 major
            // ticks reads 0, 75, 50, 25.
            if (!m_Clockwise && type.full && i == 0)
                value = m_ScaleStart;
            const QString text = QString::number(value, 'f', m_Decimals);
            const QSizeF box = g.NumberBox(m_NumberFont, text);
            numbers.append({QRectF(DialFace::PointerBoxCorner(theta, g.Anchor(theta), box), box), text});
        }
    };
    painter->setPen(m_NumberColour);
    painter->setFont(m_NumberFont);
    for (const ScaleNumbers::Number& number : m_Numbers.For(rect, place))
        painter->drawText(number.box, number.text, QTextOption());
}

template<typename T>
void LampFnc_PointerMeter<T>::ShareFixedLayers(const QByteArray& record, qint64 start)
{
    const QByteArray name = m_Registers.Masked(record, start);
    // The suffixes keep the two layers of one record apart. Sharing by record works because
    // neither layer's drawing uses the register's value; anything value-dependent must stay out of
    // them.
    m_Under.Share(name + char(1));
    m_Over.Share(name + char(2));
    m_Name.SetRecord(name);
}

template<typename T>
bool LampFnc_PointerMeter<T>::NamePicture(QByteArray& name, bool& opaque) const
{
    // its record draws the dial and its layers; the value moves only what
    // the name ends with
    const bool shown = m_Valid && m_Blink.visible;
    if (!m_Name.Name(name, opaque, 'm', shown))
        return false;
    if (!shown)
        return true;
    // The rotation stands for the value, so values that turn the needle equally give the same
    // name. The dash marks the picture without a needle, as Draw leaves it out then.
    if (m_Answer.Known())
        FirstPaintName::Append(name, NeedleRotation());
    else
        name.append('-');
    return true;
}

// The member templates are defined in this source file, so a further value type needs its own line
// here to link.
template class LampFnc_PointerMeter<unsigned short>;
template class LampFnc_PointerMeter<short>;
template class LampFnc_PointerMeter<unsigned int>;
template class LampFnc_PointerMeter<int>;
template class LampFnc_PointerMeter<float>;
