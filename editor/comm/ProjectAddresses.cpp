#include "ProjectAddresses.h"

#include "Frame.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "MacroData.h"
#include "PopupForm.h"
#include "SettingsAddresses.h"

namespace ProjectAddressWalk {

void AppendScreen(Frame& screen, const AddressWalk& walk, const ObjectType::AddressVisitor& take)
{
    if (MacroData* macros = screen.GetMacroData())
        SettingsAddresses::VisitMacros(*macros, false, walk, take);
    for (QGraphicsItem* item : screen.items()) {
        const ObjectType* type = ObjectTypeRegistry::Find(item->type());
        if (type && type->addressRoles)
            type->addressRoles(item, walk, take);
    }
}

} // namespace ProjectAddressWalk

QList<StcAddr*> ProjectAddresses::All(HMI& hmi)
{
    QList<StcAddr*> records;
    const AddressWalk walk(AddressWalk::List);
    const ObjectType::AddressVisitor take = [&](bool, StcAddr* addr, const QString&, int, const AddressUses&) {
        records << addr;
    };
    SettingsAddresses::Visit(hmi, walk, take);
    if (FrameEditForm* form = hmi.editForm) {
        for (Frame* frame : qAsConst(form->frameList))
            ProjectAddressWalk::AppendScreen(*frame, walk, take);
        for (PopupForm* popup : qAsConst(form->popupList))
            ProjectAddressWalk::AppendScreen(*popup, walk, take);
    }
    return records;
}
