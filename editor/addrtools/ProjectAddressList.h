#pragma once
#include "StcAddrItem.h"

#include <QList>

class HMI;

// Every address in use of the project, with where it is used: the project
// settings and global macros, then every frame, pop-up window and system
// window with their macros and objects. An address in use that was left
// empty is listed too, so that the build's address check reports it. The
// build checks this list and the connection settings move its records.
class ProjectAddressList
{
public:
    ProjectAddressList() = delete;

    // Appends the entries to `list` (it does not clear it).
    static void GetAllAddr(HMI& hmi, QList<StcAddrItem>& list);
};
