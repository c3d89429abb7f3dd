#include "SysKeyFnc.h"

#include "KeyBuff.h"

template<quint8 Dialog>
SysKeyFnc<Dialog>::SysKeyFnc(QDataStream& stream)
    : PlainButtonFnc(stream)
{
}

template<quint8 Dialog>
void SysKeyFnc<Dialog>::ButtonFnc()
{
    g_KeyBuff.SetSysKey(Dialog);
}

template class SysKeyFnc<1>;
template class SysKeyFnc<2>;
