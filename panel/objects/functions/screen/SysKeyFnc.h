#pragma once
// Asks the keyboard mailbox for a system dialog: ButtonFnc_UserLogin the
// user login (1), ButtonFnc_SetDateTime the date and time dialog (2). The
// mailbox ignores the request while a dialog or keyboard is showing.
// Record: acts on press (bool).
#include "functions/PlainButtonFnc.h"

template<quint8 Dialog>
class SysKeyFnc : public PlainButtonFnc
{
public:
    explicit SysKeyFnc(QDataStream& stream);
    void ButtonFnc() override;
};

using ButtonFnc_UserLogin = SysKeyFnc<1>;
using ButtonFnc_SetDateTime = SysKeyFnc<2>;
