// The function and multi-function buttons in the object-type registry.
#include "common/ObjectRegistration.h"
#include "functions/FuncButton.h"
#include "functions/FuncButtonDlg.h"
#include "functions/MultiFuncButton.h"
#include "functions/MultiFuncButtonDlg.h"

void RegisterFunctionButtonTypes()
{
    RegisterObjectType<FuncButton>();
    RegisterObjectType<MultiFuncButton>();
}
