#pragma once
// Starting the panel's own system-menu program after a long press in the
// corner of a frame or of the error page. The program runs unrotated, so a
// portrait panel first gets its landscape touch calibration back; the GUI
// thread waits for the program to end (the other threads go on).
//
// The program shares two databases with the panel: it finds the run-time
// counters as they stand (SaveRunTime.db) and may change them and the
// panel's settings (the parameter blob of SaveParam.db). The panel takes
// both back once it has ended, so that its registers, and every later save
// of them, hold what the program left.
class SystemMenu
{
public:
    static void Run();
};
