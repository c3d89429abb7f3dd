#include "ProjectAddresses.h"

#include "ProjectAddressWalk.h"

QList<StcAddr*> ProjectAddresses::All(HMI& hmi)
{
    QList<StcAddr*> records;
    // the walk's prefixes only name the lists it takes: every one of them
    const ProjectAddressWalk::Prefixes screens{QStringLiteral("F"), QStringLiteral("P"), QStringLiteral("S")};
    ProjectAddressWalk::Project(hmi, AddressWalk(AddressWalk::List), screens, [&records](const AddressPlace& place) {
        if (place.address)
            records << place.address;
    });
    return records;
}
