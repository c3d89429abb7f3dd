#pragma once
// While a save or a build runs, the project must not change underneath it:
// their progress display keeps the event loop turning, so key presses, menu
// commands, scene edits and timer ticks would otherwise reach the project
// half-way through. The save and the build hold a guard for their whole run.
//
// While a guard lives, the user's input to the main window and its docks
// (mouse, keys, shortcuts, wheel, context menus, drops, closing) is dropped
// before it reaches any widget there, so menus, tool bars, the project tree
// and the scene cannot start anything. Dialogs and message boxes that the
// save or build itself shows keep working. What is not user input, such as a
// timer that changes the project, asks IsBusy() and does nothing while it is
// true.
class ProjectBusyGuard
{
public:
    // Marks the project busy until the guard is destroyed; guards nest.
    ProjectBusyGuard();
    ~ProjectBusyGuard();
    ProjectBusyGuard(const ProjectBusyGuard&) = delete;
    ProjectBusyGuard& operator=(const ProjectBusyGuard&) = delete;

    // True while any guard lives.
    static bool IsBusy();

private:
    static int s_Depth;
};
