// The recipe selection box and the drop-down box in the object-type
// registry.
#include "common/ObjectRegistration.h"
#include "recipes/DropDownBox.h"
#include "recipes/DropDownBoxDlg.h"
#include "recipes/RecipeSelectBox.h"
#include "recipes/RecipeSelectBoxDlg.h"

void RegisterRecipeDisplayTypes()
{
    RegisterObjectType<RecipeSelectBox>();
    RegisterObjectType<DropDownBox>();
}
