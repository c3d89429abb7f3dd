#pragma once
// Hands the record's recipe command (qint8: 1 write to the devices, 2 read,
// 3 read and save, 4 save, 5 reload, 6 edit) to the recipe store, which
// decides what it does.
#include "functions/ParamButtonFnc.h"

class ButtonFnc_RecipeOrd : public ParamButtonFnc<qint8>
{
public:
    explicit ButtonFnc_RecipeOrd(QDataStream& stream);
    void ButtonFnc() override;
};
