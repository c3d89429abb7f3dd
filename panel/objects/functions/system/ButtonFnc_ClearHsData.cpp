#include "ButtonFnc_ClearHsData.h"

#include "HsDataSpl.h"
#include "functions/NewButtonFnc.h"

ButtonFnc_ClearHsData::ButtonFnc_ClearHsData(QDataStream& stream)
    : ParamButtonFnc<qint16>(stream)
{
}

void ButtonFnc_ClearHsData::ButtonFnc()
{
    // The sampler clears on its next 100 ms tick (0xFFFF: every group).
    HsDataSpl::SetEmpty(m_Param);
}

// Code 29.
[[maybe_unused]] static const bool s_ButtonFnc_ClearHsDataRegistered =
    ButtonFncFactory::Register(29, "ButtonFnc_ClearHsData", &ButtonFncFactory::Make<ButtonFnc_ClearHsData>);
