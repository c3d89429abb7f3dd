/*
 * Walks the addresses of a project and hands each one to a visitor as an AddressPlace. Project
 * runs Settings first and then Screen for the windows of each list whose prefix is not empty.
 * Settings and Screen each fill a single AddressPlace that they overwrite between calls, so a
 * visitor that wants to keep an entry must copy it during the call. The addresses themselves come
 * from SettingsAddresses and from the address tables of the object types.
 */
#include "ProjectAddressWalk.h"

#include "AbstractShapeType.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "MacroData.h"
#include "ObjectTypeRegistry.h"
#include "PopupForm.h"
#include "SettingsAddresses.h"

#include <QCoreApplication>
#include <QGraphicsItemGroup>

int ProjectAddressWalk::ObjectNumber(const QGraphicsItem* item)
{
    // Single items and groups derive from separate instantiations of the template, so each needs
    // its own cast. A null item fails both and gives 0. The quint16 conversion keeps the result in
    // 0 to 65535: -1 would come out as 65535.
    if (auto* single = dynamic_cast<const AbstractShapeType<QGraphicsItem>*>(item))
        return quint16(single->GetControlNo());
    if (auto* group = dynamic_cast<const AbstractShapeType<QGraphicsItemGroup>*>(item))
        return quint16(group->GetControlNo());
    return 0;
}

QString ProjectAddressWalk::ScreenPlace(const QString& prefix, const Frame& screen)
{
    // Three digits is a minimum width: 12 gives "012", while 1234 stays whole. The name is
    // appended after arg() has run, so a "%1" in it stays as typed.
    return prefix + QStringLiteral("%1:").arg(screen.Number(), 3, 10, QLatin1Char('0')) + screen.Name();
}

QString ProjectAddressWalk::ObjectPlace(const QGraphicsItem* object)
{
    // Unlike ObjectNumber, this needs a non-null object.
    return ObjectTypeRegistry::DisplayName(object->type())
           + QStringLiteral("%1").arg(ObjectNumber(object), 4, 10, QLatin1Char('0'));
}

void ProjectAddressWalk::Settings(HMI& hmi, const AddressWalk& walk, const Visitor& visit)
{
    AddressPlace place;
    place.setting = true;
    place.range = QCoreApplication::translate("AddrListDlg", "工程管理器");
    SettingsAddresses::Visit(hmi, walk,
                             [&](bool inUse, StcAddr* addr, const QString& role, int readOnly, const AddressUses& uses) {
                                 place.inUse = inUse;
                                 place.address = addr;
                                 place.use = role;
                                 place.readOnly = readOnly;
                                 place.uses = uses;
                                 visit(place);
                             });
}

void ProjectAddressWalk::Screen(Frame& screen, const QString& prefix, const AddressWalk& walk, const Visitor& visit,
                                const ObjectEnd& objectEnd)
{
    AddressPlace place;
    place.range = ScreenPlace(prefix, screen);
    place.screen = &screen;
    QString objectPlace;
    // Captures by reference, so it reads the objectPlace and place.object current at each call.
    const ObjectType::AddressVisitor take = [&](bool inUse, StcAddr* addr, const QString& role, int readOnly,
                                                const AddressUses& uses) {
        place.inUse = inUse;
        place.address = addr;
        place.use = objectPlace + role;
        place.readOnly = readOnly;
        place.uses = uses;
        visit(place);
    };
    // Macros must precede the loop: objectPlace is still empty here, so their role text stands
    // alone.
    if (MacroData* macros = screen.GetMacroData())
        SettingsAddresses::VisitMacros(*macros, false, walk, take);
    // a copy of the list: a visitor may select an object
    const QList<QGraphicsItem*> items = screen.items(Qt::DescendingOrder);
    for (QGraphicsItem* item : items) {
        const ObjectType* type = ObjectTypeRegistry::Find(item->type());
        if (!type || !type->addressRoles)
            continue;
        place.object = item;
        objectPlace = ObjectPlace(item);
        type->addressRoles(item, walk, take);
        // Calling an empty std::function throws, hence the test.
        if (objectEnd)
            objectEnd(item);
    }
}

void ProjectAddressWalk::Project(HMI& hmi, const AddressWalk& walk, const Prefixes& prefixes, const Visitor& visit,
                                 const ObjectEnd& objectEnd)
{
    // Runs before the form check, so a project without an edit form still reports its settings.
    Settings(hmi, walk, visit);
    FrameEditForm* form = hmi.editForm;
    if (!form)
        return;
    if (!prefixes.frames.isEmpty()) {
        for (Frame* frame : qAsConst(form->frameList))
            Screen(*frame, prefixes.frames, walk, visit, objectEnd);
    }
    if (!prefixes.popups.isEmpty()) {
        for (PopupForm* popup : qAsConst(form->popupList))
            Screen(*popup, prefixes.popups, walk, visit, objectEnd);
    }
    if (!prefixes.systemWindows.isEmpty()) {
        for (PopupForm* window : qAsConst(form->sysWindowList))
            Screen(*window, prefixes.systemWindows, walk, visit, objectEnd);
    }
}
