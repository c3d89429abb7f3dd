/*
 * Runs g_DataSave.SaveData within the touch itself, so ButtonFnc returns only once that call has;
 * no message is shown here.
 */
#include "ButtonFnc_SaveData.h"

#include "DataSave.h"
#include "functions/NewButtonFnc.h"

ButtonFnc_SaveData::ButtonFnc_SaveData(QDataStream& stream)
    : PlainButtonFnc(stream)
{
}

void ButtonFnc_SaveData::ButtonFnc()
{
    g_DataSave.SaveData();
}

// Code 32.
[[maybe_unused]] static const bool s_ButtonFnc_SaveDataRegistered =
    ButtonFncFactory::Register(32, "ButtonFnc_SaveData", &ButtonFncFactory::Make<ButtonFnc_SaveData>);
