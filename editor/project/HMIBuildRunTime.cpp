#include "HMI.h"

// The panel files are written by the build, which this editor does not have
// yet: until it does, every build reports that nothing was built, so that a
// download never sends a package that was not made from the project.
int HMI::BuildRunTime()
{
    return 1;
}
