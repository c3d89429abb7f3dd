#pragma once
// Frame 14 of the first project, "Shapes": one object of every basic-graph
// kind that the panel shows as a recorded picture (line, arc, polyline,
// rectangle, ellipse, polygon, regular polygon, table), edited as a user
// edits them through the main window's commands on the shown frame: the
// rectangle and the ellipse grouped and the group resized by its lower
// right handle, then copied and pasted and the copy moved to the lower
// right; the line and the polyline grouped; the arc and the regular polygon
// grouped, moved 10 left and 12 down together and parted again; the
// regular polygon resized and the resize undone; the table resized,
// undone and redone. The polygon blinks while coil 70 is set. Nothing is
// left selected.
#include <QImage>
#include <QString>

class Frame;
class HMI;

struct ShapesFrame
{
    static constexpr int Number = 14;
    // The objects the panel then shows on the frame: eight, and the two of
    // the pasted group.
    static constexpr int Shapes = 10;

    // Adds the frame to the open project root, whose device is on
    // `connection`. False, with what went wrong in `problem`, when a
    // command did not do what a user sees it do.
    static bool Make(HMI* root, int connection, QString& problem);
    // The frame of that number in the open project, or null.
    static Frame* Find(HMI* root);
    // What the editor shows of the frame: its background and its objects,
    // at the frame's size, nothing selected.
    static QImage Shown(Frame* frame);
};
