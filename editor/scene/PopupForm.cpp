#include "PopupForm.h"

PopupForm::PopupForm(int number, const QString& name, FrameEditForm* editor)
    : Frame(number, name, StcFrameProp(), editor)
{
}
