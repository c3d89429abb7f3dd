/*
 * Paints an empty table in layers, the frame first, then the column lines and the titles, so that
 * later parts lie on top. The functions share no state but the painter, whose pen, brush and font
 * they change and do not restore.
 */
#include "datatables/TableGrid.h"

#include "StcTextStyle.h"

#include <QBrush>
#include <QPainter>
#include <QPen>

namespace TableGrid {

namespace {

QPen GridPen(const QColor& grid)
{
    return QPen(QBrush(grid), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

} // namespace

void PaintFrame(QPainter* painter, const QRectF& r, const QColor& border, const QBrush& background,
                const QBrush& title, double titleHeight, int rows, double rowHeight, const QColor& grid)
{
    painter->setPen(QPen(border));
    painter->setBrush(background);
    painter->drawRect(r);
    painter->setBrush(title);
    painter->drawRect(QRectF(r.x(), r.y(), r.width(), titleHeight));
    painter->setPen(GridPen(grid));
    // Lines are counted from the top of `r`, not from the title's lower edge; with equal heights
    // of 33 the first line, at 33, falls on that edge.
    for (int row = 1; row <= rows; ++row) {
        const double y = r.y() + row * rowHeight;
        painter->drawLine(QPointF(r.x(), y), QPointF(r.x() + r.width(), y));
    }
}

void PaintColumnLines(QPainter* painter, const QRectF& r, const QList<int>& widths, const QColor& grid)
{
    painter->setPen(GridPen(grid));
    double x = 0;
    for (int column = 0; column + 1 < widths.size(); ++column) {
        x += widths.at(column);
        // A line exactly on the right edge is left out too.
        if (r.width() - x <= 0)
            break;
        painter->drawLine(QPointF(r.x() + x, r.y()), QPointF(r.x() + x, r.y() + r.height()));
    }
}

void PaintTitles(QPainter* painter, const QRectF& r, double titleHeight, const QList<int>& widths,
                 const QStringList& titles, const StcTextStyle& style, bool lastTakesRest)
{
    painter->setPen(style.color);
    painter->setFont(style.font);
    double x = 0;
    for (int column = 0; column < widths.size(); ++column) {
        const int width = widths.at(column);
        // With a width of 200 and columns of 80, 80 and 160 the third would end at 320, so "…" is
        // centred in the remaining 40. A column that ends exactly at the edge still gets its
        // title.
        if (r.width() - (x + width) < 0) {
            painter->drawText(QRectF(r.x() + x, r.y(), r.width() - x, titleHeight), Qt::AlignCenter,
                              QStringLiteral("…"));
            return;
        }
        const bool last = column + 1 == widths.size();
        const double cell = last && lastTakesRest ? r.width() - x : width;
        // value() gives an empty text when there are fewer titles than widths.
        painter->drawText(QRectF(r.x() + x, r.y(), cell, titleHeight), Qt::AlignCenter, titles.value(column));
        x += width;
    }
}

} // namespace TableGrid
