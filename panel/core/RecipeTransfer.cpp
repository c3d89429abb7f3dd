/*
 * Gives the neutral defaults that a real store overrides, and leaves keeping the active object to
 * InstalledService.
 */
#include "RecipeTransfer.h"

#include "InstalledService.h"

RecipeTransfer::~RecipeTransfer() = default;

quint8 RecipeTransfer::GetComState() { return 0; }
void RecipeTransfer::ComComplete(quint8) {}
quint8 RecipeTransfer::GetOrd() { return 0; }
// GetOrd is virtual, so a store that overrides only that one answers here with its own command.
quint8 RecipeTransfer::TransferOrd() { return GetOrd(); }
int RecipeTransfer::ComItemNum() { return 0; }
void RecipeTransfer::GetComInfor(int, StcRecipeDataType& info) { info = StcRecipeDataType(); }
void RecipeTransfer::GetDateList(int, QList<unsigned short>& values) { values.clear(); }
// Leaves the caller's flag as it was.
void RecipeTransfer::SetDateList(int, const QList<unsigned short>&, bool&) {}
void RecipeTransfer::SaveRegisterDataToRecipe() {}
void RecipeTransfer::SaveRatioDataToRegister() {}

RecipeTransfer* RecipeTransfer::Current()
{
    return InstalledService<RecipeTransfer>::Current();
}

void RecipeTransfer::Install(RecipeTransfer* store)
{
    InstalledService<RecipeTransfer>::Install(store);
}
