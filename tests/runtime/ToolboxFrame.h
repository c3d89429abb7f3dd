#pragma once
// Frame 16 of the first project, "Toolbox": one object of every entry of
// the object toolbox, placed as a user places it in the main window: the
// entry clicked on its page of the toolbox dock, then a drag in the shown
// frame (for the kinds drawn point by point: the points clicked and a
// double click on the last, the line dragged), one entry after the other
// in page order, each in a cell of its own of a grid of 80 x 80 cells
// from the second on; each placement undone and done again.
// Each object keeps what a new object has, but its addresses, which are
// holding registers (two apart) and coils of their own from 1000 up on
// the given connection.
#include <QList>
#include <QRect>
#include <QString>

class Frame;
class HMI;

struct ToolboxFrame
{
    static constexpr int Number = 16;
    static constexpr int Cell = 80;
    static constexpr int FirstRegister = 1000;

    // One placed object: its shape kind and the cell it was drawn in.
    struct Placed
    {
        int kind = 0;
        QRect cell;
    };
    // The objects in the order they were placed, and how many holding
    // registers and coils from FirstRegister on their addresses took.
    struct Placement
    {
        QList<Placed> objects;
        int words = 0;
        int bits = 0;
    };

    // Adds and fills the frame in the open project root, the main window
    // switched to the English interface first where `english`. False, with
    // what went wrong in `problem`, when the toolbox or the frame did not
    // do what a user sees them do.
    static bool Make(HMI* root, int connection, bool english, Placement& placement, QString& problem);
    // The frame of that number in the open project, or null.
    static Frame* Find(HMI* root);
    // Writes, for the panel's test, the frame's place in the project's
    // frame list and the registers and coils taken on the first line
    // ("<place> <words> <bits>"), then one line
    // "<kind> <x> <y> <width> <height>" per object.
    static bool WritePlaces(HMI* root, const Placement& placement, const QString& path);
};
