/*
 * Draws a preview through FacePainter; the base paint is not called, so the rect item's own pen
 * and brush draw nothing.
 */
#include "ShapeItem.h"

#include "FacePainter.h"

#include <QPainter>

ShapeItem::ShapeItem(int style, const QRectF& rect, QGraphicsItem* parent)
    : QGraphicsRectItem(rect, parent)
    , m_Style(style)
{
}

void ShapeItem::SetLabel(const QString& label)
{
    m_Label = label;
    // The scene does not notice a changed member by itself.
    update();
}

void ShapeItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF r = boundingRect();
    FacePainter::Paint(painter, r, m_Style, QBrush(QColor(224, 224, 224)), QBrush(QColor(192, 192, 192)), false);
    painter->setPen(Qt::black);
    painter->drawText(r, Qt::AlignCenter, m_Label);
}
