#include "FacePainter.h"

#include "Utility.h"

#include <QLineF>
#include <QPainter>
#include <QPolygonF>

namespace FacePainterTable {

enum Shape { None, Rect, Rounded, Ellipse, Bevel };

// Lines in the border colour.
enum Line {
    OuterTop = 1,
    OuterLeft = 2,
    OuterBottom = 4,
    OuterRight = 8,
    OuterTopShort = 16,  // the top edge begins one inset from the left corner
    InnerTopBottom = 32, // top and bottom sides of the face rectangle
};

struct Face
{
    Shape frame;        // what is drawn before the face area
    int grey[4];        // bevel greys: top, left, bottom, right
    Shape face;         // shape of the face area, in the fill brush
    double faceRadius;  // corner radius of a rounded face area
    int lines;          // Line bits
    double relief;      // length correction of the engraving; 0 none, 3.5 thick
    bool reliefLight;   // engraving white above and left, black below and right
};

const Face s_Faces[20] = {
    /* 0 */ {Rect, {0, 0, 0, 0}, Rect, 0, 0, 0, false},
    /* 1 */ {None, {0, 0, 0, 0}, Rect, 0, 0, 0, false},
    /* 2 */ {Rounded, {0, 0, 0, 0}, Rounded, 8, 0, 0, false},
    /* 3 */ {None, {0, 0, 0, 0}, Rounded, 10, 0, 0, false},
    /* 4 */ {Ellipse, {0, 0, 0, 0}, Ellipse, 0, 0, 0, false},
    /* 5 */ {Bevel, {140, 163, 117, 71}, Rect, 0, OuterLeft | OuterTopShort | OuterRight, 0, false},
    /* 6 */ {Bevel, {232, 255, 71, 23}, Rect, 0, OuterLeft | OuterTop | OuterRight | OuterBottom, 0, false},
    /* 7 */ {Bevel, {140, 163, 140, 94}, Rect, 0, OuterTop | OuterBottom, 0, false},
    /* 8 */ {Bevel, {232, 255, 163, 140}, Rect, 0, OuterTop | OuterLeft | OuterBottom | OuterRight, 0, false},
    /* 9 */ {Bevel, {232, 255, 71, 23}, Rect, 0, OuterTop | OuterBottom, 0, false},
    /* 10 */ {Bevel, {140, 117, 232, 255}, Rect, 0, OuterTop | OuterBottom, 0, false},
    /* 11 */ {Bevel, {71, 23, 232, 255}, Rect, 0, OuterTop | OuterBottom, 0, false},
    /* 12 */ {Bevel, {71, 23, 232, 255}, Rect, 0, OuterLeft | OuterRight | InnerTopBottom, 0, false},
    /* 13 */ {Rect, {0, 0, 0, 0}, Rect, 0, 0, 1, true},
    /* 14 */ {Rect, {0, 0, 0, 0}, Rect, 0, 0, 1, false},
    /* 15 */ {Rect, {0, 0, 0, 0}, Rect, 0, 0, 1, false},
    /* 16 */ {Bevel, {232, 255, 232, 255}, Rect, 0, OuterLeft | OuterRight | InnerTopBottom, 0, false},
    /* 17 */ {Rect, {0, 0, 0, 0}, Rect, 0, 0, 3.5, true},
    /* 18 */ {Rect, {0, 0, 0, 0}, Rect, 0, 0, 3.5, false},
    /* 19 */ {None, {0, 0, 0, 0}, Ellipse, 0, 0, 0, false},
};

const double s_OuterRadius = 10;

void DrawArea(QPainter* painter, Shape shape, const QRectF& r, double radius)
{
    switch (shape) {
    case Rect:
        painter->drawRects(&r, 1);
        break;
    case Rounded:
        painter->drawRoundedRect(r, radius, radius, Qt::AbsoluteSize);
        break;
    case Ellipse:
        painter->drawEllipse(r);
        break;
    default:
        break;
    }
}

// The four trapezoids between the object's rectangle `o` and the face rectangle `f`.
void DrawBevel(QPainter* painter, const QRectF& o, const QRectF& f, const int (&grey)[4])
{
    const QPointF tl = o.topLeft(), tr(o.right(), o.top()), bl(o.left(), o.bottom()), br = o.bottomRight();
    const QPointF itl = f.topLeft(), itr(f.right(), f.top()), ibl(f.left(), f.bottom()), ibr = f.bottomRight();
    const QPolygonF sides[4] = {
        QPolygonF({tl, itl, itr, tr}),
        QPolygonF({tl, itl, ibl, bl}),
        QPolygonF({bl, ibl, ibr, br}),
        QPolygonF({br, ibr, itr, tr}),
    };
    for (int i = 0; i < 4; ++i) {
        painter->setBrush(QColor(grey[i], grey[i], grey[i]));
        painter->drawPolygon(sides[i], Qt::OddEvenFill);
    }
}

void DrawOutlines(QPainter* painter, const QRectF& o, const QRectF& f, int lines, const QColor& colour)
{
    if (lines == 0)
        return;
    painter->setPen(colour);
    const double x = o.x(), y = o.y(), r = o.x() + o.width(), b = o.y() + o.height();
    if (lines & OuterLeft)
        painter->drawLine(QLineF(x, y, x, b));
    if (lines & OuterTop)
        painter->drawLine(QLineF(x, y, r, y));
    if (lines & OuterTopShort)
        painter->drawLine(QLineF(x + o.width() / 20, y, r, y));
    if (lines & OuterRight)
        painter->drawLine(QLineF(r, y, r, b));
    if (lines & OuterBottom)
        painter->drawLine(QLineF(x, b, r, b));
    if (lines & InnerTopBottom) {
        painter->drawLine(QLineF(f.left(), f.top(), f.right(), f.top()));
        painter->drawLine(QLineF(f.left(), f.bottom(), f.right(), f.bottom()));
    }
}

QPen ReliefPen(const QColor& colour, double width)
{
    if (width == 1)
        return QPen(colour);
    return QPen(QBrush(colour), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// The engraved edge of the face rectangle: top and left in the first colour,
// bottom and right in the second, the top and bottom lines shortened by `c`
// so that each colour keeps its own corner.
void DrawRelief(QPainter* painter, const QRectF& f, double c, bool light)
{
    const QColor first = light ? QColor(Qt::white) : QColor(Qt::black);
    const QColor second = light ? QColor(Qt::black) : QColor(Qt::white);
    const double x = f.left(), y = f.top(), r = f.right(), b = f.bottom();
    painter->setPen(ReliefPen(first, c));
    painter->drawLine(QLineF(x, y, r - c, y));
    painter->drawLine(QLineF(x, y, x, b));
    painter->setPen(ReliefPen(second, c));
    painter->drawLine(QLineF(x + c, b, r, b));
    painter->drawLine(QLineF(r, y, r, b));
}

}  // namespace FacePainterTable

void FacePainter::Paint(QPainter* painter, const QRectF& rect, int style, const QBrush& border,
                        const QBrush& fill, bool outlines)
{
    using namespace FacePainterTable;
    painter->setPen(Qt::NoPen);
    if (style < 0 || style >= 20)
        return;
    const Face& face = s_Faces[style];
    const QRectF inner = Utility::GetTextRect(rect.x(), rect.y(), rect.width(), rect.height(), quint8(style));

    if (face.frame == Bevel) {
        DrawBevel(painter, rect, inner, face.grey);
    } else if (face.frame != None) {
        painter->setBrush(border);
        DrawArea(painter, face.frame, rect, s_OuterRadius);
    }
    painter->setBrush(fill);
    DrawArea(painter, face.face, inner, face.faceRadius);
    if (outlines)
        DrawOutlines(painter, rect, inner, face.lines, border.color());
    if (face.relief > 0)
        DrawRelief(painter, inner, face.relief, face.reliefLight);
}
