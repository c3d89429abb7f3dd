/*
 * Paints the text centred in the item's bounding rectangle without calling the base paint, so no
 * outline shows.
 */
#include "TextItem.h"

#include <QPainter>

TextItem::TextItem(const QString& text, const QRectF& rect, QGraphicsItem* parent)
    : QGraphicsRectItem(rect, parent), text(text)
{
}

TextItem::~TextItem() = default;

void TextItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->drawText(boundingRect(), Qt::AlignCenter, text);
}
