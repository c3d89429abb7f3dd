#pragma once
// Logs the user out, with an entry in the operation log when logging is
// switched on.
#include "functions/PlainButtonFnc.h"

class ButtonFnc_UnUserLogin : public PlainButtonFnc
{
public:
    explicit ButtonFnc_UnUserLogin(QDataStream& stream);
    void ButtonFnc() override;
};
