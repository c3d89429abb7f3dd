// The dynamic circle and rectangle in the object-type registry.
#include "common/ObjectRegistration.h"
#include "dynamics/DynamicCircle.h"
#include "dynamics/DynamicCircleDlg.h"
#include "dynamics/DynamicRectangle.h"
#include "dynamics/DynamicRectangleDlg.h"

void RegisterDynamicTypes()
{
    RegisterObjectType<DynamicCircle>();
    RegisterObjectType<DynamicRectangle>();
}
