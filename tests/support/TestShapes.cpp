#include "TestShapes.h"

BareShape::BareShape(const QRectF& localRect, QGraphicsItem* parent)
    : GraphicsItem(parent)
{
    m_LocalRect = localRect;
    UpdateHandles();
}
