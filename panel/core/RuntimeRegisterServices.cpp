#include "RuntimeRegisterServices.h"
#include "CtrlAddr.h"
#include "PublicFnc.h"
#include "SendCache.h"

bool RuntimeRegisterServices::GetCtrlAddrValue(quint16 index)
{
    return g_CtrlAddr.GetCtrlAddrValue(index);
}

void RuntimeRegisterServices::SetAddrValue(quint16 index, bool value)
{
    g_CtrlAddr.SetAddrValue(index, value);
}

void RuntimeRegisterServices::SetSendData(quint16 sendCode, quint16 value, bool macro)
{
    g_SendCache.SetSendData(sendCode, value, macro);
}

QList<QList<quint16>> RuntimeRegisterServices::GetComRange()
{
    return g_PublicFnc.GetComRange();
}

void RuntimeRegisterServices::Install()
{
    static RuntimeRegisterServices services;
    RegisterServices::Install(&services);
}
