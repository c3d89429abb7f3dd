// The number display and the number input in the object-type registry.
#include "common/ObjectRegistration.h"
#include "numbers/NumberInput.h"
#include "numbers/NumberShow.h"

void RegisterNumberTypes()
{
    RegisterObjectType<NumberShow>();
    RegisterObjectType<NumberInput>();
}
