#include "ButtonFnc_RecipeOrd.h"

#include "Recipe.h"

ButtonFnc_RecipeOrd::ButtonFnc_RecipeOrd(QDataStream& stream)
    : ParamButtonFnc<qint8>(stream)
{
}

void ButtonFnc_RecipeOrd::ButtonFnc()
{
    g_Recipe.SetOrd(m_Param);
}
