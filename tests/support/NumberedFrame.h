#pragma once
// The frame of a number in an open project root, or null.
#include "Frame.h"
#include "FrameEditForm.h"
#include "HMI.h"

inline Frame* NumberedFrame(HMI* root, int number)
{
    for (Frame* frame : root->editForm->frameList) {
        if (frame->Number() == number)
            return frame;
    }
    return nullptr;
}
