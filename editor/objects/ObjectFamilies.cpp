#include "ObjectFamilies.h"

// Each defined in its own family's sources.
void RegisterButtonTypes();
void RegisterNumberTypes();

void RegisterObjectFamilies()
{
    RegisterButtonTypes();
    RegisterNumberTypes();
}
