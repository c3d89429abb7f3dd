#include "ObjectFamilies.h"

// Each defined in its own family's sources.
void RegisterButtonTypes();
void RegisterTextTypes();
void RegisterLampTypes();
void RegisterNumberTypes();
void RegisterStepButtonTypes();
void RegisterChartTypes();

void RegisterObjectFamilies()
{
    RegisterButtonTypes();
    RegisterTextTypes();
    RegisterLampTypes();
    RegisterNumberTypes();
    RegisterStepButtonTypes();
    RegisterChartTypes();
}
