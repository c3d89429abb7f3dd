#include "RecipeTransfer.h"

#include <atomic>

namespace RecipeTransferInstall {
RecipeTransfer g_Defaults;
std::atomic<RecipeTransfer*> g_Installed{&g_Defaults};
} // namespace RecipeTransferInstall

RecipeTransfer::~RecipeTransfer() = default;

quint8 RecipeTransfer::GetComState() { return 0; }
void RecipeTransfer::ComComplete(quint8) {}
quint8 RecipeTransfer::GetOrd() { return 0; }
int RecipeTransfer::ComItemNum() { return 0; }
void RecipeTransfer::GetComInfor(int, StcRecipeDataType& info) { info = StcRecipeDataType(); }
void RecipeTransfer::GetDateList(int, QList<unsigned short>& values) { values.clear(); }
void RecipeTransfer::SetDateList(int, const QList<unsigned short>&, bool&) {}
void RecipeTransfer::SaveRegisterDataToRecipe() {}
void RecipeTransfer::SaveRatioDataToRegister() {}

RecipeTransfer* RecipeTransfer::Current()
{
    return RecipeTransferInstall::g_Installed.load(std::memory_order_acquire);
}

void RecipeTransfer::Install(RecipeTransfer* store)
{
    RecipeTransferInstall::g_Installed.store(store ? store : &RecipeTransferInstall::g_Defaults,
                                             std::memory_order_release);
}
