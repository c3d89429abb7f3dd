/*
 * Hands the language number from the record to g_PublicFnc at each action, without comparing it
 * here with the number of languages.
 */
#include "ButtonFnc_SetLanguage.h"

#include "functions/NewButtonFnc.h"
#include "PublicFnc.h"

ButtonFnc_SetLanguage::ButtonFnc_SetLanguage(QDataStream& stream)
    : ParamButtonFnc<qint8>(stream)
{
}

void ButtonFnc_SetLanguage::ButtonFnc()
{
    g_PublicFnc.SetLanguage(m_Param);
}

// Code 28.
[[maybe_unused]] static const bool s_ButtonFnc_SetLanguageRegistered =
    ButtonFncFactory::Register(28, "ButtonFnc_SetLanguage", &ButtonFncFactory::Make<ButtonFnc_SetLanguage>);
