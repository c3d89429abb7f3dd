// The message display and the scrolling text in the object-type registry.
#include "common/ObjectRegistration.h"
#include "messages/MessageDisplay.h"
#include "messages/MessageDisplayDlg.h"
#include "messages/RollAlarmBar.h"
#include "messages/RollAlarmBarDlg.h"
#include "messages/RollText.h"
#include "messages/RollTextDlg.h"

void RegisterMessageTypes()
{
    RegisterObjectType<MessageDisplay>();
    RegisterObjectType<RollText>();
    RegisterObjectType<RollAlarmBar>();
}
