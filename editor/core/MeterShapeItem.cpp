/*
 * Paints one meter face from a table indexed by the style: first the pie without an outline, then
 * the needle from its centre.
 */
#include "MeterShapeItem.h"

#include <QPainter>

MeterShapeItem::MeterShapeItem(int style, const QRectF& rect, QGraphicsItem* parent)
    : ShapeItem(style, rect, parent)
{
}

void MeterShapeItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    struct Face
    {
        int start;   // sixteenths of a degree, counter-clockwise from three o'clock
        int span;
        bool needleDown;
    };
    // 2880 is 180 degrees and 5760 a full turn; the last face starts at -45 degrees and sweeps
    // 270, leaving the bottom quarter open.
    static const Face faces[] = {{0, 2880, false}, {0, 5760, false}, {0, 5760, true}, {-720, 4320, false}};
    if (Style() < 0 || Style() > 3)
        return;
    const Face& face = faces[Style()];
    const QRectF r = boundingRect();
    const QPointF centre = r.center();
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(0, 255, 0));
    painter->drawPie(r, face.start, face.span);
    painter->setPen(QPen(Qt::red, 1));
    const qreal half = r.height() / 2;
    // y grows downwards, so the negative half points the needle up.
    painter->drawLine(centre, QPointF(centre.x(), centre.y() + (face.needleDown ? half : -half)));
}
