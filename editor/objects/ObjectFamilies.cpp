#include "ObjectFamilies.h"

// Each defined in its own family's sources.
void RegisterButtonTypes();
void RegisterTextTypes();

void RegisterObjectFamilies()
{
    RegisterButtonTypes();
    RegisterTextTypes();
}
