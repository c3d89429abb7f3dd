#pragma once
// The first project's screens put in another order as a user does it
// (qn_demoruntime's "reorder", with "bits" and "screens"): frames 12
// "Spare" (a blue background) and 13 "Gone" made in the frame dialog,
// window 14 "Note" (300 x 120 at 40, 60, no title bar, no close button) in
// the window dialog and frame 15 "Picture" of a picture background, a
// picture of one colour chosen in the frame dialog, each through the main
// window's new-screen command and with the number its dialog offers; then through
// the main window's commands Gone moved up to the second place, Spare to
// the third, Gone deleted, Note moved up before window 11 and window 10
// deleted. Before the moves the device's coil 46 switches to frame 1
// "Second", coil 47 opens window 11 and coil 48 opens Note, as the PLC
// control settings keep them: by position.
//
// The panel then has frames 0 Start, 12 Spare, 1 Second, 2, 3, 4 Bits,
// 8 Screens, 15 Picture and windows 14 Note, 11: the start frame stays Start, Bits'
// jump and coil 46 reach Second, the frame button on Screens and coil 47
// open window 11, coil 48 Note, each at its new position.
#include <QString>

class HMI;

struct ReorderedScreens
{
    static constexpr int CoilToSecond = 46;
    static constexpr int CoilToWindow11 = 47;
    static constexpr int CoilToNote = 48;
    // Spare's background, as chosen in the frame dialog's colour box, and
    // the colour of Picture's picture.
    static constexpr unsigned int SpareColour = 0xff0080ff;
    static constexpr unsigned int PictureColour = 0xffc82828;

    // False, with what went wrong in `problem`, when a dialog or command
    // did not do what a user sees it do. The device is on `connection`;
    // the picture is written into `folder`.
    static bool Make(HMI* root, int connection, const QString& folder, QString& problem);
};
