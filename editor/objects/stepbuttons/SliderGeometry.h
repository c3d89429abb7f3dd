#pragma once
// Where the parts of a slider lie in its rectangle, as fixed shares of it:
// the background of the rail's half, the rail, the knob at the end where
// the values start, the ticks with their marks and the boxes of the marks.
// Pure functions of the rectangle and the settings; the editor's drawing
// reads them. Scale positions 0 and 1 (scale above or below) make a
// horizontal slider, 2 and 3 (left or right) a vertical one; any other
// position has no rail, knob or scale.
#include <QLine>
#include <QLineF>
#include <QList>
#include <QRectF>
#include <QString>

namespace SliderGeometry {

inline bool Valid(int scalePos) { return scalePos >= 0 && scalePos <= 3; }
inline bool Horizontal(int scalePos) { return scalePos == 0 || scalePos == 1; }

QRectF Background(const QRectF& r, int scalePos);
QLineF Rail(const QRectF& r, int scalePos);
// `increasing`: values grow to the right or upwards.
QRectF Knob(const QRectF& r, int scalePos, bool increasing);

struct Tick
{
    double at = 0;        // along the rail
    QLine line;           // whole pixels, cut towards zero
    bool major = false;
    double mark = 0;      // the mark value, for a major tick
};
// The major x minor + 1 ticks from the scale's base line in the middle of
// the item, pointing away from the rail; a major tick carries the mark of
// the scale from `markMin` to `markMax`, read from the left or the top.
QList<Tick> Ticks(const QRectF& r, int scalePos, int major, int minor, bool increasing, double markMin,
                  double markMax);

// The box of a mark at tick position `at` whose text is `textWidth` wide,
// and its alignment; a horizontal mark's box is narrowed to stay inside the
// item, centred on its tick.
QRectF MarkBox(const QRectF& r, int scalePos, double at, double textWidth);
int MarkAlignment(int scalePos);

// The mark values shown: the stored ones with the decimal point moved left
// by `fracDigits`, one division by 10 per digit.
double ShownMark(double stored, int fracDigits);
// A mark's text: fixed notation with `fracDigits` decimals.
QString MarkText(double value, int fracDigits);

} // namespace SliderGeometry
