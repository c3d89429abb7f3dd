#include "StcWordSwFrame.h"

#include "ShortAddrForm.h"
#include "Utility.h"

#include <QDataStream>

void StcWordSwFrame::SaveToStream(QDataStream& s) const
{
    ShortAddrForm::Save(s, addr);
    s << autoReset << switchType;
}

void StcWordSwFrame::LoadFromStream(QDataStream& s)
{
    ShortAddrForm::Load(s, addr);
    if (Utility::IsProjectOlderThan(QStringLiteral("V104"))) {
        if (!Utility::IsProjectOlderThan(QStringLiteral("V103T02")))
            s >> autoReset;
        return;
    }
    if (Utility::CompareProjectVersion(QStringLiteral("V109")) >= 0)
        s >> autoReset;
    s >> switchType;
}
