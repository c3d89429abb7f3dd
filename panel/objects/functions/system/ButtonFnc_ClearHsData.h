#pragma once
// Clears the history data of the group at the record's number (qint16; the
// editor writes -1: every group).
#include "functions/ParamButtonFnc.h"

class ButtonFnc_ClearHsData : public ParamButtonFnc<qint16>
{
public:
    explicit ButtonFnc_ClearHsData(QDataStream& stream);
    void ButtonFnc() override;
};
