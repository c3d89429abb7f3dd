#pragma once
#include "common/FaceFlashing.h"
#include "common/ObjectConditions.h"

#include <QColor>
#include <QPen>

class QBrush;
class QRectF;

// The stored properties the basic shapes share, with their defaults. Each
// shape keeps the subset its record names; the fill colour is the object's
// brush.
struct BasicShapeData
{
    // Line type: the pen style, 0 no line, 1 solid, 2 dash, 3 dot,
    // 4 dash-dot, 5 dash-dot-dot.
    qint8 lineType = 1;
    quint8 lineWidth = 1;
    QColor lineColor = Qt::black;
    // 0 clear to 255 opaque; the dialog's OK makes it the alpha of the
    // line and fill colours, which are then drawn as they are.
    quint8 transparency = 255;
    qint8 fillStyle = 1;                  // 0 none, 1 solid, 2..25 patterns and gradients
    QColor patternColor = Qt::black;      // the second colour of patterns and gradients
    // Rectangle: corner shape 0 square, 1 cut, 2 rounded. Ellipse and
    // polygon: the pen join 0 miter, 1 bevel, 2 round.
    qint8 cornerStyle = 0;
    qint8 endStyle = 1;                   // the pen cap: 0 flat, 1 square, 2 round
    qint8 endArrow = 0;                   // 0 none, 1 open, 2 closed, 3 notched
    quint16 xRadius = 5;                  // the rectangle's rounded or cut corners
    quint16 yRadius = 5;
    quint8 sides = 3;                     // the regular polygon's corners, 3 to 255
    FaceFlashing flashing;                // 0 steady, 1 shown and hidden
    ObjectConditions conditions;          // the display condition alone

    enum CornerShape : qint8 { SquareCorners = 0, CutCorners = 1, RoundedCorners = 2 };

    // The pen every shape starts from: a solid brush of the line colour,
    // the line width and type, square cap and bevel join.
    QPen BasePen() const;
    // The fill over `rect`: the object's brush, the pattern colour and the
    // fill style.
    QBrush Fill(const QRectF& rect, const QBrush& brush) const;

    static Qt::PenJoinStyle JoinOf(qint8 code);   // 0 miter, 1 bevel, 2 round, else bevel
    static Qt::PenCapStyle CapOf(qint8 code);     // 0 flat, 1 square, 2 round, else square
};
