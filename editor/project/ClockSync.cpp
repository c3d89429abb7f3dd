/*
 * Sets up the clock settings and streams them. Both stream methods take the same steps in the same
 * order, write side before read side, so a change to one needs the same change in the other.
 */
#include "ClockSync.h"

#include "ShortAddrForm.h"

#include <QDataStream>

ClockSync::ClockSync(QObject* parent)
    : QObject(parent)
{
    writeAddr.wordFlag = true;
    readAddr.wordFlag = true;
}

int ClockSync::SaveToStream(QDataStream& s) const
{
    s << dnldSysTime;
    ShortAddrForm::SaveSwitch(s, writeTime, writeAddr);
    writeMode.SaveToStream(s);
    ShortAddrForm::SaveSwitch(s, readTime, readAddr);
    readMode.SaveToStream(s);
    return 0;
}

int ClockSync::LoadFromStream(QDataStream& s)
{
    s >> dnldSysTime;
    ShortAddrForm::LoadSwitch(s, writeTime, writeAddr);
    writeMode.LoadFromStream(s);
    ShortAddrForm::LoadSwitch(s, readTime, readAddr);
    readMode.LoadFromStream(s);
    return 0;
}
