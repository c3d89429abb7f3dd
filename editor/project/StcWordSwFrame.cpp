/*
 * Streams a word switch as short address, auto-reset flag and switch type, choosing the fields to
 * read by project version.
 */
#include "StcWordSwFrame.h"

#include "RecordContext.h"
#include "ShortAddrForm.h"
#include "Utility.h"

#include <QDataStream>

void StcWordSwFrame::SaveToStream(QDataStream& s) const
{
    ShortAddrForm::Save(s, addr);
    s << autoReset << switchType;
}

void StcWordSwFrame::LoadFromStream(QDataStream& s, const RecordContext& context)
{
    ShortAddrForm::Load(s, addr);
    if (!context.ProjectAtLeast("V104")) {
        if (context.ProjectAtLeast("V103T02"))
            s >> autoReset;
        // No switch type is read here, so a fresh entry keeps 0, a frame switch.
        return;
    }
    if (context.ProjectAtLeast(ProjectVersion::UnknownMatches("V109")))
        s >> autoReset;
    s >> switchType;
}
