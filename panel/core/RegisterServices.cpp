#include "RegisterServices.h"

#include <atomic>

namespace RegisterServicesInstall {
RegisterServices g_Defaults;
std::atomic<RegisterServices*> g_Installed{&g_Defaults};
} // namespace RegisterServicesInstall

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
    return RegisterServicesInstall::g_Installed.load(std::memory_order_acquire);
}

void RegisterServices::Install(RegisterServices* services)
{
    RegisterServicesInstall::g_Installed.store(services ? services : &RegisterServicesInstall::g_Defaults,
                                               std::memory_order_release);
}
