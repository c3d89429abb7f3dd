/*
 * Asks the installed getter afresh at every call and keeps no rights itself.
 */
#include "ConditionRights.h"

#include <atomic>

namespace ConditionRightsInstall {
std::atomic<ConditionRights::Getter> g_Getter{nullptr};
} // namespace ConditionRightsInstall

quint8 ConditionRights::GetLev()
{
    // One load serves test and call, so Install(nullptr) can't come between them.
    const Getter getter = ConditionRightsInstall::g_Getter.load(std::memory_order_acquire);
    return getter ? getter() : 0;
}

void ConditionRights::Install(Getter getter)
{
    ConditionRightsInstall::g_Getter.store(getter, std::memory_order_release);
}
