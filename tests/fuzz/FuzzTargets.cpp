/*
 * Looks a target up by exact name in the program's list.
 */
#include "FuzzTargets.h"

const FuzzTarget* FuzzTargets::Find(const QString& name)
{
    for (const FuzzTarget& target : All()) {
        if (target.name == name)
            return &target;
    }
    return nullptr;
}
