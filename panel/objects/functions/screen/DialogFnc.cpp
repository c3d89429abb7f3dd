#include "DialogFnc.h"

#include "WinControl.h"

template<bool Open>
DialogFnc<Open>::DialogFnc(QDataStream& stream)
    : ParamButtonFnc<qint8>(stream)
{
}

template<bool Open>
void DialogFnc<Open>::ButtonFnc()
{
    g_WinControl.SetDialog(m_Param, Open);
}

template class DialogFnc<true>;
template class DialogFnc<false>;
