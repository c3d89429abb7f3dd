#include "ObjectFamilies.h"

// Each defined in its own family's sources.
void RegisterButtonTypes();
void RegisterTextTypes();
void RegisterLampTypes();
void RegisterNumberTypes();
void RegisterStepButtonTypes();
void RegisterMeterTypes();

void RegisterObjectFamilies()
{
    RegisterButtonTypes();
    RegisterTextTypes();
    RegisterLampTypes();
    RegisterNumberTypes();
    RegisterStepButtonTypes();
    RegisterMeterTypes();
}
