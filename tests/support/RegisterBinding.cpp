#include "RegisterBinding.h"

#include "AddressWalk.h"
#include "ObjectTypeRegistry.h"
#include "StcAddr.h"

#include <QGraphicsItem>

void BindToRegisters(QGraphicsItem* item, int connection, RegisterCursor& next)
{
    const ObjectType* row = ObjectTypeRegistry::Find(item->type());
    if (!row || !row->addressRoles)
        return;
    row->addressRoles(item, AddressWalk(AddressWalk::Collection),
                      [&](bool inUse, StcAddr* addr, const QString&, int, const AddressUses&) {
                          if (!inUse || !addr)
                              return;
                          addr->connection = connection;
                          addr->hwFlag = 0;
                          if (addr->wordFlag) {
                              addr->regName = QStringLiteral("MW");
                              addr->addrText = QString::number(next.words);
                              next.words += 2;
                          } else {
                              addr->regName = QStringLiteral("MB");
                              addr->addrText = QString::number(next.bits++);
                          }
                      });
    // An address the object keeps equal to another one (a monitor that is
    // the write address) takes the other's register, as the address list
    // edits the two together.
    if (row->addressLinks) {
        for (const QList<StcAddr*>& group : row->addressLinks(item)) {
            for (StcAddr* linked : group.mid(1))
                *linked = *group.first();
        }
    }
}
