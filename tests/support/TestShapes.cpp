#include "TestShapes.h"

#include "ObjectTypeRegistry.h"

BareShape::BareShape(const QRectF& localRect, QGraphicsItem* parent)
    : GraphicsItem(parent)
{
    m_LocalRect = localRect;
    UpdateHandles();
}

void RegisterTestShapes()
{
    ObjectTypeRegistry::RegisterFactory(BareShape::Type, ObjectTypeRegistry::RectFactory<BareShape>());
}
