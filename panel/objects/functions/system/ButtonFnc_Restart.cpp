#include "ButtonFnc_Restart.h"

#include "PublicFnc.h"

ButtonFnc_Restart::ButtonFnc_Restart(QDataStream& stream)
    : PlainButtonFnc(stream)
{
}

void ButtonFnc_Restart::ButtonFnc()
{
    PublicFnc::Restart();
}
