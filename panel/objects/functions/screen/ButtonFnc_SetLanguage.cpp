#include "ButtonFnc_SetLanguage.h"

#include "PublicFnc.h"

ButtonFnc_SetLanguage::ButtonFnc_SetLanguage(QDataStream& stream)
    : ParamButtonFnc<qint8>(stream)
{
}

void ButtonFnc_SetLanguage::ButtonFnc()
{
    g_PublicFnc.SetLanguage(m_Param);
}
