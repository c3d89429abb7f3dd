/*
 * Calls the registration function of each object family in turn; the functions are declared here
 * rather than in headers, so a new family needs both a declaration and a call.
 */
#include "ObjectFamilies.h"

// Each defined in its own family's sources.
void RegisterButtonTypes();
void RegisterTextTypes();
void RegisterLampTypes();
void RegisterNumberTypes();
void RegisterFunctionButtonTypes();
void RegisterDisplayTypes();
void RegisterStepButtonTypes();
void RegisterPictureTypes();
void RegisterMessageTypes();
void RegisterMeterTypes();
void RegisterChartTypes();
void RegisterDataTableTypes();
void RegisterShapeTypes();
void RegisterXYCurvesBarsTypes();
void RegisterDynamicTypes();
void RegisterRecipeDisplayTypes();

void RegisterObjectFamilies()
{
    // Naming each function makes the link fail when a family's sources are left out of the build.
    RegisterButtonTypes();
    RegisterTextTypes();
    RegisterLampTypes();
    RegisterNumberTypes();
    RegisterFunctionButtonTypes();
    RegisterDisplayTypes();
    RegisterStepButtonTypes();
    RegisterPictureTypes();
    RegisterMessageTypes();
    RegisterMeterTypes();
    RegisterChartTypes();
    RegisterDataTableTypes();
    RegisterShapeTypes();
    RegisterXYCurvesBarsTypes();
    RegisterDynamicTypes();
    RegisterRecipeDisplayTypes();
}
