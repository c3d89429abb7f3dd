// The time, date and weekday displays and the text label in the object-type
// registry.
#include "displays/DateShow.h"
#include "displays/DateShowDlg.h"
#include "displays/TextLabel.h"
#include "displays/TextLabelDlg.h"
#include "displays/TimeShow.h"
#include "displays/TimeShowDlg.h"
#include "displays/WeekShow.h"
#include "displays/WeekShowDlg.h"
#include "common/ObjectRegistration.h"

void RegisterDisplayTypes()
{
    RegisterObjectType<TimeShow>();
    RegisterObjectType<DateShow>();
    RegisterObjectType<WeekShow>();
    RegisterObjectType<TextLabel>();
}
