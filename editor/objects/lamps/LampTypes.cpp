// The bit lamp, the multi-state lamp and the multi-state button in the
// object-type registry.
#include "common/ObjectRegistration.h"
#include "lamps/BitLight.h"
#include "lamps/BitLightDlg.h"
#include "lamps/MStateButton.h"
#include "lamps/MStateButtonDlg.h"
#include "lamps/MStateLight.h"
#include "lamps/MStateLightDlg.h"

void RegisterLampTypes()
{
    RegisterObjectType<BitLight>();
    RegisterObjectType<MStateLight>();
    RegisterObjectType<MStateButton>();
}
