/*
 * Strokes dashed lines from the left and top edges inward, then solid ones along the far edges,
 * all between a painter save and restore.
 */
#include "StcGrid.h"

#include <QPainter>

StcGrid::StcGrid(int width, int height)
    : areaWidth(width)
    , areaHeight(height)
{
}

void StcGrid::Draw(QPainter* painter, const QRect& rect) const
{
    const int left = rect.left();
    const int top = rect.top();
    // The last unit inside the rectangle: a width of 100 from 0 gives 99, so dashed lines fall at
    // 0 to 80 and the solid one at 99.
    const int right = left + rect.width() - 1;
    const int bottom = top + rect.height() - 1;

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(QBrush(Qt::black), 0.2, Qt::DashLine));
    // A step below 1 would never reach the far edge.
    for (int x = left; x < right && stepX > 0; x += stepX)
        painter->drawLine(x, top, x, bottom);
    for (int y = top; y < bottom && stepY > 0; y += stepY)
        painter->drawLine(left, y, right, y);
    painter->setPen(QPen(QBrush(Qt::black), 0.2, Qt::SolidLine));
    painter->drawLine(right, top, right, bottom);
    painter->drawLine(left, bottom, right, bottom);
    painter->restore();
}
