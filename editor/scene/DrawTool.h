#pragma once

// The drawing tools of the frames: one tool per shape kind turns the mouse
// gestures in a frame into objects and edits. The gesture state is shared by
// all tools.
class DrawTool
{
public:
    // Gesture mode: 0 none, 1 rubber band, 2 move, 3 resize by a resize
    // handle, 4 control-point drag.
    static int s_DragMode;
};
