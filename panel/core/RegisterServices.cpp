#include "RegisterServices.h"

#include "InstalledService.h"

RegisterServices::~RegisterServices() = default;

quint16 RegisterServices::GetRecipe(quint16) { return 0; }
quint32 RegisterServices::GetLRecipe(quint16) { return 0; }
float RegisterServices::GetFRecipe(quint16) { return 0.0f; }
void RegisterServices::SetRecipe(quint16, quint16) {}
void RegisterServices::SetRecipe(quint16, quint32) {}
void RegisterServices::SetUpdateTale(bool) {}
QByteArray RegisterServices::GetAsciiRecipe(quint16, quint16) { return QByteArray(); }
bool RegisterServices::GetCtrlAddrValue(quint16) { return false; }
void RegisterServices::SetAddrValue(quint16, bool) {}
void RegisterServices::SetSendData(quint16, quint16, bool) {}
QList<QList<quint16>> RegisterServices::GetComRange() { return {}; }

RegisterServices* RegisterServices::Current()
{
    return InstalledService<RegisterServices>::Current();
}

void RegisterServices::Install(RegisterServices* services)
{
    InstalledService<RegisterServices>::Install(services);
}
