/*
 * Passes the command number that its ParamButtonFnc base read from the record to g_Recipe on a
 * touch, unchanged.
 */
#include "ButtonFnc_RecipeOrd.h"

#include "functions/NewButtonFnc.h"
#include "Recipe.h"

ButtonFnc_RecipeOrd::ButtonFnc_RecipeOrd(QDataStream& stream)
    : ParamButtonFnc<qint8>(stream)
{
}

void ButtonFnc_RecipeOrd::ButtonFnc()
{
    g_Recipe.SetOrd(m_Param);
}

// Code 27.
[[maybe_unused]] static const bool s_ButtonFnc_RecipeOrdRegistered =
    ButtonFncFactory::Register(27, "ButtonFnc_RecipeOrd", &ButtonFncFactory::Make<ButtonFnc_RecipeOrd>);
