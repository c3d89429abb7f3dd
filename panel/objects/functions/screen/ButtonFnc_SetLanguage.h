#pragma once
// Shows the project language of the record's number (qint8); a number
// beyond the project's languages changes nothing.
#include "functions/ParamButtonFnc.h"

class ButtonFnc_SetLanguage : public ParamButtonFnc<qint8>
{
public:
    explicit ButtonFnc_SetLanguage(QDataStream& stream);
    void ButtonFnc() override;
};
