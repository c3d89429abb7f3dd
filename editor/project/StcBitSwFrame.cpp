#include "StcBitSwFrame.h"

#include "ShortAddrForm.h"
#include "Utility.h"

#include <QDataStream>

void StcBitSwFrame::SaveToStream(QDataStream& s) const
{
    ShortAddrForm::Save(s, addr);
    s << condition << autoReset << qint8(frameIndex) << frameNo << switchType;
}

void StcBitSwFrame::LoadFromStream(QDataStream& s)
{
    ShortAddrForm::Load(s, addr);
    s >> condition >> autoReset >> frameIndex;
    if (StoresFrameNo())
        s >> frameNo;
    if (!Utility::IsProjectOlderThan(QStringLiteral("V104")))
        s >> switchType;
}

bool StcBitSwFrame::StoresFrameNo()
{
    return !Utility::IsProjectOlderThan(QStringLiteral("V103T04"));
}
