#include "ButtonFnc_ClearHsData.h"

#include "functions/NewButtonFnc.h"
#include "PanelLog.h"

ButtonFnc_ClearHsData::ButtonFnc_ClearHsData(QDataStream& stream)
    : ParamButtonFnc<qint16>(stream)
{
}

void ButtonFnc_ClearHsData::ButtonFnc()
{
    // The history-data sampler that carries out the clear request is not
    // built yet.
    WarnOnce(lcScreens(),
        QStringLiteral("clearing history data (button function 29) is not built yet: the button does nothing"));
}

// Code 29.
[[maybe_unused]] static const bool s_ButtonFnc_ClearHsDataRegistered =
    ButtonFncFactory::Register(29, "ButtonFnc_ClearHsData", &ButtonFncFactory::Make<ButtonFnc_ClearHsData>);
