#pragma once
// What the arch meter and the pointer meter share: the geometry of a round
// dial in the lamp's rectangle, the range limits in the width of their value
// type, the value's place on the scale, and the boxes of the scale numbers.
#include <QDataStream>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <type_traits>

class QPainter;

namespace DialFace {

// The dial in `rect`: radius R (half the shorter side), centre C, the tick
// unit t = R / 20 and the square of the ring (side 1.2 R round C).
struct Geometry
{
    explicit Geometry(const QRectF& rect);
    QRectF rect;
    double radius;
    QPointF centre;
    double unit;
    QRectF RingSquare() const;
    // Where a scale number stands: its anchor at 0.6 R + 2 t from C in the
    // direction `theta` (radians, counter-clockwise from 3 o'clock), its box
    // as wide and high as the text but no wider than half the rectangle and
    // no higher than the room outside the ring allow.
    QPointF Anchor(double theta) const;
    QSizeF NumberBox(const QFont& font, const QString& text) const;
};

// A range limit of a record: qint16 for the 16-bit types, qint32 for the
// 32-bit ones, a double for float.
template<typename T>
using LimitField = std::conditional_t<std::is_floating_point<T>::value, double,
                                      std::conditional_t<(sizeof(T) == 2), qint16, qint32>>;

template<typename T>
T ReadLimit(QDataStream& stream)
{
    LimitField<T> field{};
    stream >> field;
    return T(field);
}

// The value's place between the scale's start and end: the value clamped
// into [minimum, maximum] and mapped onto the scale.
double ScalePosition(double value, double minimum, double maximum, float scaleStart, float scaleEnd);

// Takes a place drawn from the value into `shown`; true when it moved. A
// value that leaves the place where it was (beyond an end of the range, or
// on an empty range) draws the same pixels and asks for no repaint.
bool MovePlace(double place, double& shown);

// The top-left corner of a number's box of `size` at `anchor`, by the angle:
// the arch meter's split and the pointer meter's.
QPointF ArchBoxCorner(double theta, const QPointF& anchor, const QSizeF& size);
QPointF PointerBoxCorner(double theta, const QPointF& anchor, const QSizeF& size);

// A radial line at `theta` degrees (Qt's pie angles) from `from` to
// `from + length` round the centre.
void RadialLine(QPainter* painter, const QPointF& centre, double theta, double from, double length);

// Whether QString::number(a, 'f', decimals) and QString::number(b, 'f',
// decimals) are the same text, mostly without writing either: a dial's
// value moves at most refreshes and its number far less often.
bool SameNumberText(double a, double b, int decimals);

// Degrees to radians with pi taken as 3.14, as the panel has always turned
// its numbers.
constexpr double RadiansPerDegree = 0.017444444444444446;

} // namespace DialFace
