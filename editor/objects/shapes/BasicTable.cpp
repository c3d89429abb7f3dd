/*
 * Stores and draws the table grid. The record layout fixes the order of the fields in the stream,
 * GridLines works the inner lines out from the rectangle and the counts, and PaintShape draws the
 * filled frame first and the lines over it. The base class calls PaintShape for the editor and for
 * the panel's picture alike, so a change to it shows in both.
 */
#include "shapes/BasicTable.h"

#include "common/ObjectRecord.h"

#include <QLineF>

BasicTable::BasicTable(const QRectF& rect, QGraphicsItem* parent)
    : BasicShape(rect, parent)
{
}

const RecordLayout<BasicTable>& BasicTable::Record()
{
    using Layout = RecordLayout<BasicTable>;
    static const Layout layout = {
        ObjectRecord::HeadRecord<BasicTable>(),
        Layout::Value(&BasicTable::borderColor),
        Layout::Value(&BasicTable::background),
        Layout::Value(&BasicTable::borderOn),
        Layout::Value(&BasicTable::columns),
        Layout::Value(&BasicTable::rows),
        Layout::Value(&BasicTable::horizontalLines),
        Layout::Value(&BasicTable::verticalLines),
        Layout::Value(&BasicTable::lineType),
        Layout::Value(&BasicTable::lineColor),
        Layout::Block(FaceFlashing::Record(), &BasicTable::flashing).Since("V107"),
        Layout::Marker(ObjectRecord::EndMarker),
    };
    return layout;
}

QVector<QLineF> BasicTable::GridLines() const
{
    const QRectF r = GetLocalRect();
    const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    QVector<QLineF> lines;
    if (horizontalLines && rows >= 2) {
        // Both outer edges are left out: 4 rows over a height of 100 give lines at 25, 50 and 75
        // from the top.
        for (int i = 1; i < rows; ++i)
            lines << QLineF(x, y + i * h / rows, x + w, y + i * h / rows);
    }
    if (verticalLines && columns >= 2) {
        for (int i = 1; i < columns; ++i)
            lines << QLineF(x + i * w / columns, y, x + i * w / columns, y + h);
    }
    return lines;
}

void BasicTable::PaintShape(QPainter* painter) const
{
    const QRectF r = GetLocalRect();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(QBrush(borderOn ? borderColor : background.color(), Qt::SolidPattern), 1));
    painter->setBrush(background);
    // The pen is centred on the outline, so the inset of one pixel keeps the whole frame inside
    // the rectangle.
    painter->drawRect(r.adjusted(1, 1, -1, -1));
    const Qt::PenStyle style = lineType <= 4 ? Qt::PenStyle(lineType + 1) : Qt::SolidLine;
    painter->setPen(QPen(QBrush(lineColor, Qt::SolidPattern), 1, style, Qt::SquareCap, Qt::BevelJoin));
    // The square caps would reach half a pixel past the rect, outside what
    // the table covers: the editor would leave them behind when the table
    // moves, and the panel, which draws the table's place alone, would not
    // show them.
    painter->setClipRect(r, Qt::IntersectClip);
    painter->drawLines(GridLines());
}
