// The drop-down box in the object-type registry.
#include "common/ObjectRegistration.h"
#include "recipes/DropDownBox.h"
#include "recipes/DropDownBoxDlg.h"

void RegisterRecipeDisplayTypes()
{
    RegisterObjectType<DropDownBox>();
}
