#pragma once
// Stores the retained words LW60000 to LW63999 in their database.
#include "functions/PlainButtonFnc.h"

class ButtonFnc_SaveData : public PlainButtonFnc
{
public:
    explicit ButtonFnc_SaveData(QDataStream& stream);
    void ButtonFnc() override;
};
