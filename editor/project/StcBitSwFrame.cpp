/*
 * Stores and restores one switch entry in a fixed field order; saving writes every field, while
 * loading skips those the project's version lacks.
 */
#include "StcBitSwFrame.h"

#include "RecordContext.h"
#include "ShortAddrForm.h"
#include "Utility.h"

#include <QDataStream>

void StcBitSwFrame::SaveToStream(QDataStream& s) const
{
    ShortAddrForm::Save(s, addr);
    s << condition << autoReset << qint8(frameIndex) << frameNo << switchType;
}

void StcBitSwFrame::LoadFromStream(QDataStream& s, const RecordContext& context)
{
    ShortAddrForm::Load(s, addr);
    s >> condition >> autoReset >> frameIndex;
    if (StoresFrameNo(context))
        s >> frameNo;
    // Reading it from an older stream would consume the next record's bytes.
    if (context.ProjectAtLeast("V104"))
        s >> switchType;
}

bool StcBitSwFrame::StoresFrameNo(const RecordContext& context)
{
    return context.ProjectAtLeast("V103T04");
}
