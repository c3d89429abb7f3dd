// The number display and the number input in the object-type registry.
#include "common/ObjectRegistration.h"
#include "numbers/NumberInput.h"
#include "numbers/NumberShow.h"
#include "numbers/NumberShowDlg.h"

void RegisterNumberTypes()
{
    RegisterObjectType<NumberShow>();
    RegisterObjectType<NumberInput>();
}
