#include "ButtonFnc_SpcDataFnc.h"

#include "DataSave.h"
#include "functions/NewButtonFnc.h"
#include "PublicFnc.h"
#include "SpcData.h"

namespace SpcDataFncSwitch {

// Turns the switch register; true when it was on.
bool Toggle(quint16 address)
{
    const bool on = SpcData::Read(address) == 1;
    SpcData::Writer(address, on ? 0 : 1);
    return on;
}

} // namespace SpcDataFncSwitch

ButtonFnc_SpcDataFnc::ButtonFnc_SpcDataFnc(QDataStream& stream)
    : ParamButtonFnc<qint8>(stream)
{
}

void ButtonFnc_SpcDataFnc::ButtonFnc()
{
    if (m_Param == 0)
        // The buzzer's commands: "3" clicks off, "2" clicks on.
        PublicFnc::WriteBeep(SpcDataFncSwitch::Toggle(SysReg::TouchSound) ? "3" : "2");
    else if (m_Param == 1)
        SpcDataFncSwitch::Toggle(SysReg::AlarmSound);
    g_DataSave.SaveParam();
}

// Code 35.
[[maybe_unused]] static const bool s_ButtonFnc_SpcDataFncRegistered =
    ButtonFncFactory::Register(35, "ButtonFnc_SpcDataFnc", &ButtonFncFactory::Make<ButtonFnc_SpcDataFnc>);
