// The basic shapes in the object-type registry.
#include "shapes/BasicArc.h"
#include "shapes/BasicEllipse.h"
#include "shapes/BasicRect.h"
#include "shapes/BasicShapeDlg.h"
#include "common/ObjectRegistration.h"

void RegisterShapeTypes()
{
    RegisterObjectType<BasicRect>();
    RegisterObjectType<BasicEllipse>();
    RegisterObjectType<BasicArc>();
}
