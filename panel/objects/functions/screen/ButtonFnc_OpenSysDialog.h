#pragma once
// Opens the system window at the record's position (qint8); the screen
// service ignores a number beyond the list.
#include "functions/ParamButtonFnc.h"

class ButtonFnc_OpenSysDialog : public ParamButtonFnc<qint8>
{
public:
    explicit ButtonFnc_OpenSysDialog(QDataStream& stream);
    void ButtonFnc() override;
};
