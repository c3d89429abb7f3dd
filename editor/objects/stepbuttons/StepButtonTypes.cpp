// The slider, the stepping button and the radio button in the object-type
// registry.
#include "common/ObjectRegistration.h"
#include "stepbuttons/SingleButton.h"
#include "stepbuttons/SliderSwitch.h"
#include "stepbuttons/StepButton.h"

void RegisterStepButtonTypes()
{
    RegisterObjectType<SliderSwitch>();
    RegisterObjectType<StepButton>();
    RegisterObjectType<SingleButton>();
}
