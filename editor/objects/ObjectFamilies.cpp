#include "ObjectFamilies.h"

// Each defined in its own family's sources.
void RegisterButtonTypes();
void RegisterButtonTextAccess();
void RegisterButtonTextLibLinks();

void RegisterObjectFamilies()
{
    RegisterButtonTypes();
    RegisterButtonTextAccess();
    RegisterButtonTextLibLinks();
}
