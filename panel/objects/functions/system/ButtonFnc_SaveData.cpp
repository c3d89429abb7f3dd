#include "ButtonFnc_SaveData.h"

#include "DataSave.h"

ButtonFnc_SaveData::ButtonFnc_SaveData(QDataStream& stream)
    : PlainButtonFnc(stream)
{
}

void ButtonFnc_SaveData::ButtonFnc()
{
    g_DataSave.SaveData();
}
