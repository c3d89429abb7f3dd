#pragma once
// Starting the panel's own system-menu program after a long press in the
// corner of a frame or of the error page. The program runs unrotated, so a
// portrait panel first gets its landscape touch calibration back; the GUI
// thread waits for the program to end (the other threads go on).
//
// Not built yet: saving the run-time counters for the program and taking
// back the counters and settings it may have changed.
class SystemMenu
{
public:
    static void Run();
};
