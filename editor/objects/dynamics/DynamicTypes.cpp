// The dynamic circle and rectangle, the graphics move and the animation in the
// object-type registry.
#include "common/ObjectRegistration.h"
#include "dynamics/AnimationShow.h"
#include "dynamics/AnimationShowDlg.h"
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
    RegisterObjectType<AnimationShow>();
}
