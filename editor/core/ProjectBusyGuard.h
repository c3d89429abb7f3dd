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
//
// A timed backup is no command of the user's: it holds the user's input back
// instead, and what the user did meanwhile reaches the editor once it has
// ended, as if the backup had kept the event loop waiting.
class ProjectBusyGuard
{
public:
    // What becomes of the user's input while the guard lives.
    enum class Input { Dropped, Held };

    // Marks the project busy until the guard is destroyed; guards nest.
    explicit ProjectBusyGuard(Input input = Input::Dropped);
    ~ProjectBusyGuard();
    ProjectBusyGuard(const ProjectBusyGuard&) = delete;
    ProjectBusyGuard& operator=(const ProjectBusyGuard&) = delete;

    // True while any guard lives.
    static bool IsBusy();
    // True while a guard that holds the user's input back lives: the event
    // loop is then turned without the user's input.
    static bool HoldsInput();

private:
    const Input m_Input;
    static int s_Depth;
    static int s_HeldDepth;
};
