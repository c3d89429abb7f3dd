// The basic shapes and the flow blocks in the object-type registry.
#include "shapes/BasicArc.h"
#include "shapes/BasicEllipse.h"
#include "shapes/BasicLine.h"
#include "shapes/BasicPolygon.h"
#include "shapes/BasicPolyline.h"
#include "shapes/BasicRect.h"
#include "shapes/BasicRegularPolygonDlg.h"
#include "shapes/BasicShapeDlg.h"
#include "shapes/BasicTableDlg.h"
#include "shapes/CornerFlowBlockDlg.h"
#include "shapes/FlowBlockDlg.h"
#include "common/ObjectRegistration.h"

// One registration per class: a shape class added to the set needs its own line here. BasicTable,
// BasicRegularPolygon, FlowBlock and CornerFlowBlock have no header of their own in the list above
// and arrive through the other headers, so trimming that list can break this function.
void RegisterShapeTypes()
{
    RegisterObjectType<BasicLine>();
    RegisterObjectType<BasicArc>();
    RegisterObjectType<BasicPolyline>();
    RegisterObjectType<BasicRect>();
    RegisterObjectType<BasicEllipse>();
    RegisterObjectType<BasicPolygon>();
    RegisterObjectType<BasicTable>();
    RegisterObjectType<BasicRegularPolygon>();
    RegisterObjectType<FlowBlock>();
    RegisterObjectType<CornerFlowBlock>();
}
