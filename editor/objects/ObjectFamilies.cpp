#include "ObjectFamilies.h"

// Each defined in its own family's sources.
void RegisterButtonTypes();
void RegisterLampTypes();

void RegisterObjectFamilies()
{
    RegisterButtonTypes();
    RegisterLampTypes();
}
