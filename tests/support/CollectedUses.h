#pragma once
// What the build's address collection registers for one address of a
// screen object, as the access kinds (AddressUse::Access) of its uses in
// their order; empty when the address is not in use.
#include "AddressWalk.h"
#include "ObjectTypeRegistry.h"

#include <QGraphicsItem>
#include <QList>
#include <QString>

inline QList<int> CollectedAccesses(QGraphicsItem* item, const QString& role, int target = 109)
{
    QList<int> accesses;
    ObjectTypeRegistry::Find(item->type())
        ->addressRoles(item, AddressWalk(AddressWalk::Collection, target),
                       [&](bool used, StcAddr*, const QString& seen, int, const AddressUses& uses) {
                           if (!used || seen != role)
                               return;
                           for (const AddressUse& use : uses.uses)
                               accesses << use.access;
                       });
    return accesses;
}
