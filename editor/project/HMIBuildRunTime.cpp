#include "HMI.h"

#include "ProjectBuilder.h"

int HMI::BuildRunTime()
{
    // Without the build area nothing is built, and the build reports that
    // its run file could not be made, so that no package is ever sent that
    // was not made from the project.
    ProjectBuilder* builder = ProjectBuilder::Instance();
    return builder ? builder->BuildRunTime(*this) : 1;
}
