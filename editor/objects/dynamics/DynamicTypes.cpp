// The dynamic circle and rectangle and the graphics move in the object-type registry.
#include "common/ObjectRegistration.h"
#include "dynamics/DynamicCircle.h"
#include "dynamics/DynamicCircleDlg.h"
#include "dynamics/DynamicRectangle.h"
#include "dynamics/DynamicRectangleDlg.h"
#include "dynamics/GraphicsMove.h"
#include "dynamics/GraphicsMoveDlg.h"

void RegisterDynamicTypes()
{
    RegisterObjectType<DynamicCircle>();
    RegisterObjectType<DynamicRectangle>();
    RegisterObjectType<GraphicsMove>();
}
