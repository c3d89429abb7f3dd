// The bit, word and frame buttons in the object-type registry.
#include "buttons/BitButton.h"
#include "buttons/BitButtonDlg.h"
#include "buttons/FrameButton.h"
#include "buttons/FrameButtonDlg.h"
#include "buttons/WordButton.h"
#include "buttons/WordButtonDlg.h"
#include "common/ObjectRegistration.h"

void RegisterButtonTypes()
{
    RegisterObjectType<BitButton>();
    RegisterObjectType<WordButton>();
    RegisterObjectType<FrameButton>();
}
