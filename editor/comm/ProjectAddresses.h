#pragma once
#include <QList>

class HMI;
struct StcAddr;

// Every address record of the project that may name a connection: those of
// the project settings (with the global macros and the recipe components),
// then those of every frame, pop-up window and system window (their macros
// and objects): the same records the build's address check tests. A record is listed whether or not its owner uses it now, so
// that a change of the connections leaves no address behind on a port that
// is gone. The pointers are valid while the project is not changed.
class ProjectAddresses
{
public:
    ProjectAddresses() = delete;

    static QList<StcAddr*> All(HMI& hmi);
};
