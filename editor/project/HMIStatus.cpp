/*
 * Streams four switch-and-address pairs through ShortAddrForm with no count or tag of its own, so
 * only the matching order of saving and loading tells one pair from the next.
 */
#include "HMIStatus.h"

#include "ShortAddrForm.h"

#include <QDataStream>

HMIStatus::HMIStatus(QObject* parent)
    : QObject(parent)
{
    // Set before any load, so a new object's addresses are word addresses even when nothing has
    // been read.
    addrCurFrameID.wordFlag = true;
    addrCurRecipeID.wordFlag = true;
    addrCurUserGrade.wordFlag = true;
    addrCurLang.wordFlag = true;
}

int HMIStatus::SaveToStream(QDataStream& s) const
{
    ShortAddrForm::SaveSwitch(s, enCurFrameID, addrCurFrameID);
    ShortAddrForm::SaveSwitch(s, enCurRecipeID, addrCurRecipeID);
    ShortAddrForm::SaveSwitch(s, enCurUserGrade, addrCurUserGrade);
    ShortAddrForm::SaveSwitch(s, enCurLang, addrCurLang);
    return 0;
}

int HMIStatus::LoadFromStream(QDataStream& s)
{
    ShortAddrForm::LoadSwitch(s, enCurFrameID, addrCurFrameID);
    ShortAddrForm::LoadSwitch(s, enCurRecipeID, addrCurRecipeID);
    ShortAddrForm::LoadSwitch(s, enCurUserGrade, addrCurUserGrade);
    ShortAddrForm::LoadSwitch(s, enCurLang, addrCurLang);
    return 0;
}
