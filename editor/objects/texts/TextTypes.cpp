// The text display and the text input in the object-type registry.
#include "texts/CharInput.h"
#include "texts/CharInputDlg.h"
#include "texts/CharShow.h"
#include "texts/CharShowDlg.h"
#include "common/ObjectRegistration.h"

void RegisterTextTypes()
{
    RegisterObjectType<CharShow>();
    RegisterObjectType<CharInput>();
}
