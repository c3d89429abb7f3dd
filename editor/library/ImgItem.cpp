/*
 * Draws a picture cell from its path and SVG flag, and the frame that selected picture cells and
 * group cells share.
 */
#include "ImgItem.h"

#include "Utility.h"

#include <QPainter>

ImgItem::ImgItem(const QString& path, int svg, const QRectF& rect, QGraphicsItem* parent)
    : QGraphicsRectItem(rect, parent), imgPath(path), isSvg(svg != 0)
{
    setFlag(QGraphicsItem::ItemIsSelectable, true);
    // decoding a picture is the expensive part; each cell keeps its image
    setCacheMode(QGraphicsItem::ItemCoordinateCache, QSize(qRound(rect.width()), qRound(rect.height())));
}

ImgItem::~ImgItem() = default;

void ImgItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF bounds = boundingRect();
    Utility::DrawPic(painter, QRectF(5, 5, bounds.width() - 10, bounds.height() - 10), imgPath, isSvg);
    PaintSelectionFrame(painter, this);
}

void ImgItem::SetPath(const QString& path, bool svg)
{
    imgPath = path;
    isSvg = svg;
    // Without this the item cache would go on showing the old picture.
    update();
}

void ImgItem::PaintSelectionFrame(QPainter* painter, const QGraphicsRectItem* item)
{
    if (!item->isSelected())
        return;
    const QRectF bounds = item->boundingRect();
    // One unit less in width and height keeps the right and bottom lines inside the bounds.
    painter->drawRect(QRectF(bounds.topLeft(), QSizeF(bounds.width() - 1, bounds.height() - 1)));
}
