#pragma once
#include "Frame.h"

// A pop-up window or system window as an editable scene.
class PopupForm : public Frame
{
    Q_OBJECT
public:
    PopupForm(int number, const QString& name, FrameEditForm* editor);

    int windowWidth = 0;
    int windowHeight = 0;
};
