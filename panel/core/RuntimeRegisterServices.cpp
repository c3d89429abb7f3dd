#include "RuntimeRegisterServices.h"
#include "CtrlAddr.h"
#include "Recipe.h"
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
    RecipeTransfer::Install(&g_Recipe);
}

quint16 RuntimeRegisterServices::GetRecipe(quint16 index) { return g_Recipe.GetRecipe(index); }
quint32 RuntimeRegisterServices::GetLRecipe(quint16 index) { return g_Recipe.GetLRecipe(index); }
float RuntimeRegisterServices::GetFRecipe(quint16 index) { return g_Recipe.GetFRecipe(index); }
void RuntimeRegisterServices::SetRecipe(quint16 index, quint16 value) { g_Recipe.SetRecipe(index, value); }
void RuntimeRegisterServices::SetRecipe(quint16 index, quint32 value) { g_Recipe.SetRecipe(index, value); }
void RuntimeRegisterServices::SetUpdateTale(bool update) { g_Recipe.SetUpdateTale(update); }
QByteArray RuntimeRegisterServices::GetAsciiRecipe(quint16 first, quint16 count)
{
    return g_Recipe.GetAsciiRecipe(first, count);
}
