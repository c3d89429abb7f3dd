// The slider, the stepping button and the radio button in the object-type
// registry.
#include "common/ObjectRegistration.h"
#include "stepbuttons/SingleButton.h"
#include "stepbuttons/SingleButtonDlg.h"
#include "stepbuttons/SliderSwitch.h"
#include "stepbuttons/SliderSwitchDlg.h"
#include "stepbuttons/StepButton.h"
#include "stepbuttons/StepButtonDlg.h"

void RegisterStepButtonTypes()
{
    RegisterObjectType<SliderSwitch>();
    RegisterObjectType<StepButton>();
    RegisterObjectType<SingleButton>();
}
