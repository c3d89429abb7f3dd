// The recipe selection box, the recipe display table and the drop-down
// box in the object-type registry.
#include "common/ObjectRegistration.h"
#include "recipes/DropDownBox.h"
#include "recipes/DropDownBoxDlg.h"
#include "recipes/RecipeSelectBox.h"
#include "recipes/RecipeSelectBoxDlg.h"
#include "recipes/RecipeShowTable.h"
#include "recipes/RecipeShowTableDlg.h"

void RegisterRecipeDisplayTypes()
{
    RegisterObjectType<RecipeSelectBox>();
    RegisterObjectType<RecipeShowTable>();
    RegisterObjectType<DropDownBox>();
}
