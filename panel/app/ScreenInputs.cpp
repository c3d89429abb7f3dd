#include "ScreenInputs.h"

#include "ConditionRights.h"
#include "KeyBuff.h"
#include "PublicFnc.h"

ScreenInputs ScreenInputs::Now()
{
    ScreenInputs now;
    now.blinkPhase = g_PublicFnc.GetFlick();
    now.language = g_PublicFnc.GetLanguage();
    now.rights = ConditionRights::GetLev();
    now.systemDialog = quint8(g_KeyBuff.GetSysKey());
    return now;
}

bool ScreenInputs::operator==(const ScreenInputs& other) const
{
    return blinkPhase == other.blinkPhase && language == other.language && rights == other.rights
        && systemDialog == other.systemDialog;
}
