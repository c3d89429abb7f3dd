// The object bases that can stand in a scene by themselves, registered with
// the object-type registry. GraphicsItem paints nothing and has no
// constructor there.
#include "GraphicsEllipseItem.h"
#include "GraphicsItemGroup.h"
#include "GraphicsPolygonItem.h"
#include "GraphicsRectItem.h"
#include "ObjectTypeRegistry.h"

void RegisterSceneBaseTypes()
{
    ObjectTypeRegistry::RegisterFactory(GraphicsRectItem::Type, ObjectTypeRegistry::RectFactory<GraphicsRectItem>());
    ObjectTypeRegistry::RegisterFactory(GraphicsEllipseItem::Type,
                                        ObjectTypeRegistry::RectFactory<GraphicsEllipseItem>());
    ObjectTypeRegistry::RegisterFactory(GraphicsPolygonItem::Type,
                                        ObjectTypeRegistry::PointFactory<GraphicsPolygonItem>());
    ObjectTypeRegistry::RegisterFactory(GraphicsItemGroup::Type, ObjectTypeRegistry::PointFactory<GraphicsItemGroup>());
}
