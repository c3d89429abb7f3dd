#pragma once
// Closes the system window at the record's position (qint8). The user
// management window edits the user table in registers: closing it puts
// the table as it stands back into them, so that edits not saved are not
// shown the next time, and closes the save-parameters result box if it is
// still showing.
#include "functions/ParamButtonFnc.h"

class ButtonFnc_CloseSysDialog : public ParamButtonFnc<qint8>
{
public:
    explicit ButtonFnc_CloseSysDialog(QDataStream& stream);
    void ButtonFnc() override;
};
